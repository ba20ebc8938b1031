// The pupil export without a display: who goes along and the count sentence, the default academy, the
// proposed name, and the archived pupils fetched before an export of everyone.
#include "Tarsendo/Exporteren/LeerlingenexportModel.h"

#include "../../Kern/Opstelling.h"
#include "Gebeurtenissen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the administration the tests share and checks the export model directly, without a
// widget. At Noord, Ann is enrolled for 2025 and Bert only for 2024; Cas at Zuid has no enrolment,
// so each choice of school and selection gives its own count. The model starts with the enrolled
// pupils selected and exports those at once, while an export of everyone first waits for the
// injected archive function and needs the event loop.
Administratie& leerlingstore(Opstelling& o) {
    Administratie& a = o.maak();
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({academie(u"noord"_s, u"Muziekschool Noord"_s), academie(u"zuid"_s, u"/ Zuid"_s)});
    a.zetLeerlingen({leerling(u"l1"_s, u"noord"_s, u"Ann"_s, u"Peeters"_s),
                     leerling(u"l2"_s, u"noord"_s, u"Bert"_s, u"Aerts"_s),
                     leerling(u"l3"_s, u"zuid"_s, u"Cas"_s, u"Claes"_s)});
    a.zetInschrijvingen({inschrijving(u"i1"_s, u"l1"_s), inschrijving(u"i2"_s, u"l2"_s, 2024)});
    return a;
}

// keer counts calls, failed ones included, and must outlive the returned function. The body never
// suspends and a QCoro task starts at once, so the captures are read during the call itself.
LeerlingenexportModel::Archiefhaler vasteArchiefhaler(bool faalt, int* keer) {
    return [faalt, keer]() -> QCoro::Task<QList<Leerling>> {
        ++*keer;
        if (faalt)
            throw std::runtime_error("geen verbinding");
        Leerling weg = leerling(u"arch"_s, u"noord"_s, u"Dirk"_s, u"Gearchiveerd"_s);
        // The archived pupil belongs to Noord, so he has to turn up in that school's export once
        // everyone is selected.
        weg.actief = false;
        co_return QList<Leerling>{weg};
    };
}

} // namespace

class LeerlingenexportModelTest : public QObject {
    Q_OBJECT

private slots:
    void meegaandEnTelzin() {
        Opstelling o;
        Administratie& a = leerlingstore(o);
        LeerlingenexportModel m(a);
        m.kiesStandaardAcademie();
        QCOMPARE(m.academieId(), u"noord"_s);
        QCOMPARE(m.telzin(), u"1 leerling gaat mee."_s);
        m.zetSelectie(LeerlingenexportModel::Selectie::allemaal);
        // Bert now counts too: his enrolment is for 2024, so he was left out while only the
        // enrolled went along.
        QCOMPARE(m.telzin(), u"2 leerlingen gaan mee."_s);
        m.zetAcademieId(u"zuid"_s);
        QCOMPARE(m.telzin(), u"1 leerling gaat mee."_s);
        m.zetSelectie(LeerlingenexportModel::Selectie::ingeschreven);
        QCOMPARE(m.telzin(), u"Niemand van deze school is ingeschreven voor 2025–2026."_s);
        QCOMPARE(m.ingeschrevenTekst(), u"Ingeschreven voor 2025–2026"_s);
        a.zetLeerlingen({});
        m.zetSelectie(LeerlingenexportModel::Selectie::allemaal);
        QCOMPARE(m.telzin(), u"Deze school heeft nog geen leerlingen."_s);
    }

    void standaardAcademieEnNaam() {
        Opstelling o;
        Administratie& a = leerlingstore(o);
        LeerlingenexportModel m(a);
        // Noord comes first in the list, so ending up with Zuid proves that the academy chosen in
        // the administration goes before the first one.
        a.zetGekozenAcademie(u"zuid"_s);
        m.kiesStandaardAcademie();
        QCOMPARE(m.academieId(), u"zuid"_s);
        // A valid choice stays on the next appearance.
        m.zetAcademieId(u"noord"_s);
        m.kiesStandaardAcademie();
        QCOMPARE(m.academieId(), u"noord"_s);
        QCOMPARE(m.bestandsnaam(), u"leerlingen-mn-2025-26"_s);
        m.zetAcademieId(u"zuid"_s);
        // The initials of "/ Zuid" are a slash and a z; the slash becomes a dash, which gives two
        // dashes in a row after "leerlingen".
        QCOMPARE(m.bestandsnaam(), u"leerlingen--z-2025-26"_s);
        m.zetAcademieId(u"weg"_s);
        QCOMPARE(m.bestandsnaam(), u"leerlingen-export-2025-26"_s);
        // An academy that does not exist is no valid choice, so the default is picked again.
        m.kiesStandaardAcademie();
        QCOMPARE(m.academieId(), u"zuid"_s);
    }

    void gearchiveerdenWordenEerstOpgehaald() {
        Opstelling o;
        Administratie& a = leerlingstore(o);
        int keer = 0;
        LeerlingenexportModel m(a, vasteArchiefhaler(false, &keer));
        m.kiesStandaardAcademie();
        m.exporteer();
        QCOMPARE(keer, 0);
        QVERIFY(m.bestand());
        QVERIFY(!QString::fromUtf8(m.bestand()->data).contains(u"Gearchiveerd"_s));

        m.zetSelectie(LeerlingenexportModel::Selectie::allemaal);
        m.exporteer();
        verwerkGebeurtenissen();
        QCOMPARE(keer, 1);
        const QString tekst = QString::fromUtf8(m.bestand()->data);
        QVERIFY(tekst.contains(u"Gearchiveerd"_s));
        // Bert Aerts has no enrolment this year, and Claes belongs to the other school: the file
        // holds everyone, but of the chosen school.
        QVERIFY(tekst.contains(u"Aerts"_s));
        QVERIFY(!tekst.contains(u"Claes"_s));

        // A model of its own, so that the file made above cannot hide a failure here. Without the
        // archive there must be no file at all, not one lacking the archived pupils.
        LeerlingenexportModel faalt(a, vasteArchiefhaler(true, &keer));
        faalt.kiesStandaardAcademie();
        faalt.zetSelectie(LeerlingenexportModel::Selectie::allemaal);
        faalt.exporteer();
        verwerkGebeurtenissen();
        QVERIFY(!faalt.bestand());
        QCOMPARE(faalt.melding(), LeerlingenexportModel::archieffout);
    }
};

QTEST_MAIN(LeerlingenexportModelTest)
#include "LeerlingenexportModelTest.moc"
