// The record's action bar without a display: the year-plan control, the enrol buttons and what each
// does for pupils enrolled this year, next year, neither or archived, the lesson-moments question,
// the archive message, deleting, and that a waiting edit of the copy never undoes these actions.
#include "Ficheopstelling.h"

#include "Tarsendo/Leerlingen/FichebalkModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Soort = FichebalkModel::Jaarplan;

const Schooljaar ditJaar{2025};
const Schooljaar volgendJaar{2026};

struct Balk : Ficheopstelling {
    std::unique_ptr<FichebalkModel> model;
    FichebalkModel& open(const QString& id) {
        model = std::make_unique<FichebalkModel>(Ficheopstelling::open(id));
        return *model;
    }
    void archiveer(const QString& id) {
        Leerling l = *a.leerlingMetId(id);
        l.actief = false;
        QList<Leerling> alle = a.leerlingen();
        for (Leerling& x : alle)
            if (x.id == id)
                x = l;
        a.zetLeerlingen(alle);
    }
    QList<Inschrijving> van(const QString& id, const Schooljaar& jaar) const {
        QList<Inschrijving> uit;
        for (const Inschrijving& i : a.inschrijvingen())
            if (i.leerlingId == id && i.schooljaar == jaar)
                uit.append(i);
        return uit;
    }
};

} // namespace

class FichebalkModelTest : public QObject {
    Q_OBJECT

private slots:
    void inschrijfknoppen_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("knoppen");
        QTest::newRow("dit en volgend jaar") << u"L2"_s << QStringList{};
        QTest::newRow("alleen dit jaar") << u"L1"_s << QStringList{u"Inschrijven voor 2026–2027"_s};
        QTest::newRow("geen van beide")
            << u"L3"_s << QStringList{u"Inschrijven voor 2025–2026"_s, u"Inschrijven voor 2026–2027"_s};
    }
    void inschrijfknoppen() {
        QFETCH(QString, id);
        QFETCH(QStringList, knoppen);
        Balk b;
        QStringList teksten;
        for (const Schooljaar& jaar : b.open(id).inschrijfjaren())
            teksten.append(FichebalkModel::inschrijfknop(jaar));
        QCOMPARE(teksten, knoppen);
    }

    // Enrolled only this year: next year asks first, then carries Piano over and asks for the lesson
    // moments of the new enrolment; "Geef in" opens the picker for exactly that one.
    void volgendJaarNeemtVakkenMee() {
        Balk b;
        FichebalkModel& m = b.open(u"L1"_s);
        m.schrijfInVoor(volgendJaar);
        QVERIFY(b.van(u"L1"_s, volgendJaar).isEmpty());
        QCOMPARE(m.inschrijfVolgendJaar(), std::optional(volgendJaar));
        QCOMPARE(m.inschrijftitel(), u"Inschrijven voor het schooljaar 2026–2027?"_s);
        QCOMPARE(
            m.inschrijfbericht(),
            u"Ann Aerts krijgt een inschrijving voor 2026–2027. Het lesuur kies je later: een lesuur hoort "
            u"bij één schooljaar en gaat niet mee."_s);

        m.bevestigInschrijving(volgendJaar);
        QVERIFY(!m.inschrijfVolgendJaar());
        const QList<Inschrijving> nieuw = b.van(u"L1"_s, volgendJaar);
        QCOMPARE(nieuw.size(), 1);
        QCOMPARE(nieuw.first().instrument, u"Piano"_s);
        QCOMPARE(m.vraagLesmomenten()->id, nieuw.first().id);
        QCOMPARE(m.lesmomenttitel(), u"Wil je de mogelijke lesmomenten van Ann ingeven?"_s);
        QCOMPARE(m.lesmomentbericht(),
                 u"Duid aan wanneer Ann in 2026–2027 kan komen, en wat de voorkeur heeft. "
                 u"De app stelt dan meteen een lesuur voor."_s);
        QVERIFY(m.inschrijfjaren().isEmpty());

        m.geefLesmomentenIn();
        QVERIFY(!m.vraagLesmomenten());
        QCOMPARE(m.lesmomentenVoor(), std::optional(nieuw.first().id));
        m.sluitLesmomentkiezer();
        QVERIFY(!m.lesmomentenVoor());
        QCOMPARE(b.gesloten, 0);
    }

    // Enrolled nowhere: this year enrols at once without a question; next year, asked while this
    // year had nothing, makes a plain enrolment. "Later" opens no picker. Cancelling makes nothing.
    void nergensIngeschreven() {
        Balk b;
        FichebalkModel& m = b.open(u"L3"_s);
        m.schrijfInVoor(volgendJaar);
        m.sluitInschrijving();
        QVERIFY(b.van(u"L3"_s, volgendJaar).isEmpty());

        m.schrijfInVoor(volgendJaar);
        m.bevestigInschrijving(volgendJaar);
        const QList<Inschrijving> nieuw = b.van(u"L3"_s, volgendJaar);
        QCOMPARE(nieuw.size(), 1);
        QVERIFY(nieuw.first().instrument.isEmpty());
        QCOMPARE(m.vraagLesmomenten()->id, nieuw.first().id);
        m.later();
        QVERIFY(!m.vraagLesmomenten());
        QVERIFY(!m.lesmomentenVoor());

        m.schrijfInVoor(ditJaar);
        QCOMPARE(b.van(u"L3"_s, ditJaar).size(), 1);
        QVERIFY(!m.inschrijfVolgendJaar());
        QVERIFY(!m.vraagLesmomenten());
        QCOMPARE(b.gesloten, 0);
    }

    void gearchiveerd_data() {
        QTest::addColumn<QString>("actie");
        QTest::newRow("terugzetten") << u"terugzetten"_s;
        QTest::newRow("dit jaar inschrijven") << u"dit jaar"_s;
        QTest::newRow("volgend jaar inschrijven") << u"volgend jaar"_s;
    }
    // An archived pupil shows "Terugzetten"; that and each enrol button restore the pupil and close
    // the record, and the enrolment is still made.
    void gearchiveerd() {
        QFETCH(QString, actie);
        Balk b;
        b.archiveer(u"L3"_s);
        FichebalkModel& m = b.open(u"L3"_s);
        QVERIFY(!m.isActief());
        if (actie == u"terugzetten"_s) {
            m.zetTerug();
        } else if (actie == u"dit jaar"_s) {
            m.schrijfInVoor(ditJaar);
            QCOMPARE(b.van(u"L3"_s, ditJaar).size(), 1);
        } else {
            m.schrijfInVoor(volgendJaar);
            QVERIFY(b.opgeslagen(u"L3"_s)->actief == false);
            m.bevestigInschrijving(volgendJaar);
            QCOMPARE(b.van(u"L3"_s, volgendJaar).size(), 1);
        }
        QVERIFY(b.opgeslagen(u"L3"_s)->actief);
        QCOMPARE(b.gesloten, 1);
    }

    void archiefbericht_data() {
        QTest::addColumn<int>("uren");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("twee uren")
            << 2
            << u"Ann Aerts verdwijnt uit de lijsten en uit het rooster. Het lesmoment WI - Geen vestiging · "
               u"14:00–14:50 en WI - Geen vestiging · 16:30–17:20 komt vrij. De lessen blijven bewaard, en "
               u"je "
               u"kunt de leerling terugzetten."_s;
        QTest::newRow("geen uur")
            << 0
            << u"Ann Aerts verdwijnt uit de lijsten en uit het rooster. Er is geen lesmoment. "
               u"De lessen blijven bewaard, en je kunt de leerling terugzetten."_s;
    }
    void archiefbericht() {
        QFETCH(int, uren);
        QFETCH(QString, bericht);
        Balk b;
        if (uren > 0) {
            b.geefLesuur(u"I1"_s, u"U1"_s, Weekdag::maandag, 840);
            b.geefLesuur(u"I1"_s, u"U2"_s, Weekdag::dinsdag, 990);
        }
        FichebalkModel& m = b.open(u"L1"_s);
        m.vraagArchiveren();
        QVERIFY(m.archiveer());
        QCOMPARE(m.archieftitel(), u"Ann Aerts archiveren?"_s);
        QCOMPARE(m.archiefbericht(), bericht);
        m.sluitArchiveren();
        QVERIFY(!m.archiveer());
        QVERIFY(b.opgeslagen(u"L1"_s)->actief);
        QCOMPARE(b.gesloten, 0);
    }

    void jaarplan_data() {
        QTest::addColumn<QStringList>("vakken");
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<QString>("hulp");
        QTest::newRow("geen") << QStringList{} << Soort::geen << QString();
        QTest::newRow("een") << QStringList{u"Piano"_s} << Soort::enkel
                             << u"Wat je in 2025–2026 met deze leerling doet"_s;
        QTest::newRow("twee") << QStringList{u"Piano"_s, QString()} << Soort::perVak
                              << u"Wat je in 2025–2026 per vak met deze leerling doet"_s;
    }
    // Only several subjects open a choice, whose rows name each subject or "Zonder vak"; choosing
    // closes it (without a workspace nothing else happens).
    void jaarplan() {
        QFETCH(QStringList, vakken);
        QFETCH(Soort, soort);
        QFETCH(QString, hulp);
        Balk b;
        QList<Inschrijving> alle;
        for (qsizetype i = 0; i < vakken.size(); ++i)
            alle.append(inschrijving(u"I"_s + QString::number(i), u"L3"_s, 2025, vakken[i]));
        b.a.zetInschrijvingen(alle);
        FichebalkModel& m = b.open(u"L3"_s);
        QCOMPARE(m.jaarplan(), soort);
        QCOMPARE(m.jaarplanhulp(), hulp);
        QStringList namen;
        for (const Inschrijving& i : m.vakken())
            namen.append(FichebalkModel::vaknaam(i));
        QCOMPARE(namen.size(), vakken.size());
        if (soort == Soort::perVak)
            QVERIFY(namen.contains(u"Zonder vak"_s));
        m.kiesJaarplan();
        QCOMPARE(m.kiestJaarplan(), soort == Soort::perVak);
        if (m.kiestJaarplan())
            m.openJaarplan(m.vakken().first());
        QVERIFY(!m.kiestJaarplan());
    }

    // The question names what goes along; cancelling it leaves the pupil and the record.
    void verwijderen() {
        Balk b;
        FichebalkModel& m = b.open(u"L1"_s);
        m.vraagVerwijderingAan();
        QVERIFY(m.verwijdering());
        QCOMPARE(m.verwijdering()->titel(), u"Ann Aerts, met 1 inschrijving verwijderen?"_s);
        QCOMPARE(m.verwijdering()->knop, u"Verwijder"_s);
        QCOMPARE(m.verwijdering()->uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
        m.sluitVerwijdering();
        QVERIFY(!m.verwijdering());
        QVERIFY(b.opgeslagen(u"L1"_s));
        QCOMPARE(b.gesloten, 0);

        m.vraagVerwijderingAan();
        const auto uitvoeren = m.verwijdering()->uitvoeren;
        uitvoeren();
        QVERIFY(!b.opgeslagen(u"L1"_s));
        QCOMPARE(b.gesloten, 1);
    }

    void wachtendeWijziging_data() {
        QTest::addColumn<QString>("actie");
        QTest::newRow("archiveren") << u"archiveren"_s;
        QTest::newRow("terugzetten") << u"terugzetten"_s;
        QTest::newRow("verwijderen") << u"verwijderen"_s;
    }
    // An edit younger than the second's rest, then the action, then the rest runs out (and the
    // record goes): the store keeps what the action did, and the edit when the pupil still exists.
    void wachtendeWijziging() {
        QFETCH(QString, actie);
        Balk b;
        if (actie == u"terugzetten"_s)
            b.archiveer(u"L1"_s);
        FichebalkModel& m = b.open(u"L1"_s);
        b.fiche->kopie().wijzig([](Leerling& l) { l.voornaam = u"Anna"_s; });
        b.wekker.verzet(300ms);
        if (actie == u"archiveren"_s) {
            m.vraagArchiveren();
            m.bevestigArchiveren();
        } else if (actie == u"terugzetten"_s) {
            m.zetTerug();
        } else {
            m.vraagVerwijderingAan();
            const auto uitvoeren = m.verwijdering()->uitvoeren;
            uitvoeren();
        }
        QCOMPARE(b.gesloten, 1);
        b.wekker.verzet(5s);
        b.model.reset();
        b.fiche.reset();
        const std::optional<Leerling> opgeslagen = b.opgeslagen(u"L1"_s);
        if (actie == u"verwijderen"_s) {
            QVERIFY(!opgeslagen);
            // The waiting edit is dropped, not written: a late write would bring the pupil back.
            QVERIFY(!b.o.schrijfacties().contains(u"bewaarLeerling L1"_s));
            return;
        }
        QVERIFY(opgeslagen);
        QCOMPARE(opgeslagen->actief, actie == u"terugzetten"_s);
        QCOMPARE(opgeslagen->voornaam, u"Anna"_s);
    }
};

QTEST_GUILESS_MAIN(FichebalkModelTest)
#include "FichebalkModelTest.moc"
