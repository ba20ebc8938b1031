// Saving a pupil import: one bulk save of the new and updated pupils with their enrolments, each id
// once, the rows counted, new subjects added to the academy; and after a save that stopped part-way,
// memory holding only what the repository wrote.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/Deelsbewaard.h"
#include "Kern/Leerlingen/Leerlingrijen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes the first records it is given and then fails, as a repository writing in batches does.
class Halfbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                   QList<Inschrijving> inschrijvingen, Voortgang) override {
        g->log.append(u"bewaarLeerlingenEnInschrijvingen"_s);
        throw Deelsbewaard({leerlingen.first().id}, {inschrijvingen.first().id}, u"geweigerd"_s);
        co_return;
    }
};

void vulImportwinkel(Administratie& a) {
    Academie eigen = academie(u"A"_s);
    eigen.instrumenten = {{u"Piano"_s, u"Klavier"_s}};
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({eigen});
    a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Lien"_s, u"Desmet"_s)});
    a.zetInschrijvingen({inschrijving(u"E1"_s, u"P1"_s)});
}

Leerlingimport::Ingelezen nieuweRij(const QString& id, const QString& voornaam, const QString& vak) {
    Leerlingimport::Ingelezen n;
    n.leerling = leerling(id, u"A"_s, voornaam, u"Claes"_s);
    if (!vak.isEmpty())
        n.inschrijving = inschrijving(u"I-"_s + id, id, 2025, vak);
    return n;
}

Leerlingimport::Bijwerking bijwerkRij(const QString& voornaam, bool metInschrijving) {
    Leerlingimport::Bijwerking b;
    b.leerling = leerling(u"P1"_s, u"A"_s, voornaam, u"Desmet"_s);
    if (metInschrijving)
        b.inschrijving = inschrijving(u"E1"_s, u"P1"_s, 2025, u"Dwarsfluit"_s);
    return b;
}

} // namespace

class AdministratieLeerlingimportTest : public QObject {
    Q_OBJECT

private slots:
    void importeren() {
        Opstelling o;
        Administratie& a = o.maak();
        vulImportwinkel(a);
        const qint64 aantal = wacht(a.importeerLeerlingen(
            {nieuweRij(u"N1"_s, u"Bo"_s, u"Doedelzak"_s), nieuweRij(u"N2"_s, u"Jo"_s, u""_s)},
            {bijwerkRij(u"Lien"_s, true), bijwerkRij(u"Lena"_s, false)}));
        QCOMPARE(aantal, 4);
        // One call with each id once: the pupil's last record, its name on its enrolment.
        QCOMPARE(o.schrijfacties(),
                 (QStringList{u"bewaarLeerlingenEnInschrijvingen N1,N2,P1,I-N1=Bo Claes,E1=Lena Desmet"_s,
                              u"bewaarAcademie A"_s}));
        QCOMPARE(ids(a.leerlingen()), (QStringList{u"P1"_s, u"N1"_s, u"N2"_s}));
        QCOMPARE(a.leerlingMetId(u"P1"_s)->voornaam, u"Lena"_s);
        QCOMPARE(a.inschrijvingMetId(u"E1"_s)->instrument, u"Dwarsfluit"_s);
        QCOMPARE(a.inschrijvingMetId(u"I-N1"_s)->leerlingnaam, u"Bo Claes"_s);
        QStringList vakken;
        const std::optional<Academie> academie = a.academieMetId(u"A"_s);
        QVERIFY(academie);
        for (const Academie::Instrument& i : academie->instrumenten)
            vakken.append(i.naam);
        QCOMPARE(vakken, (QStringList{u"Piano"_s, u"Doedelzak"_s, u"Dwarsfluit"_s}));

        QCOMPARE(wacht(a.importeerLeerlingen({}, {})), 0);
    }

    // What the repository names as written is in memory; the rest, and the subjects, are not.
    void deelsBewaard() {
        Opstelling o;
        std::unique_ptr<Administratie> store = o.maakOp(std::make_shared<Halfbewaarplaats>(o.g));
        Administratie& a = *store;
        vulImportwinkel(a);
        try {
            wacht(a.importeerLeerlingen(
                {nieuweRij(u"N1"_s, u"Bo"_s, u"Doedelzak"_s), nieuweRij(u"N2"_s, u"Jo"_s, u"Harp"_s)},
                {bijwerkRij(u"Lena"_s, true)}));
            QFAIL("geen fout");
        } catch (const Deelsbewaard& fout) {
            QCOMPARE(fout.melding(), u"1 leerling en 1 inschrijving zijn bewaard, de rest niet: geweigerd"_s);
        }
        QCOMPARE(ids(a.leerlingen()), (QStringList{u"P1"_s, u"N1"_s}));
        QCOMPARE(a.leerlingMetId(u"P1"_s)->voornaam, u"Lien"_s);
        QCOMPARE(ids(a.inschrijvingen()), (QStringList{u"E1"_s, u"I-N1"_s}));
        QCOMPARE(a.inschrijvingMetId(u"E1"_s)->instrument, u"Piano"_s);
        QCOMPARE(a.academieMetId(u"A"_s)->instrumenten.size(), 1);
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarLeerlingenEnInschrijvingen"_s});
    }
};

QTEST_GUILESS_MAIN(AdministratieLeerlingimportTest)
#include "AdministratieLeerlingimportTest.moc"
