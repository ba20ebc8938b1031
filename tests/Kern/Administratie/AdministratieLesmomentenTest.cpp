// One change put on several lesson moments at once: every check before anything is saved, the
// subject check over all hours before the time check, the exact refusal sentences and the count of
// hours that really changed.
#include "Opstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Has to stand at global scope, outside the unnamed namespace, and before the types are used as
// test columns.
Q_DECLARE_METATYPE(Lesmomentwijziging)
Q_DECLARE_METATYPE(Lesmomentuitkomst)

namespace {

// Begin is in minutes after midnight and duur in minutes: 840 with 50 runs from 14:00 to 14:50.
// The order of arguments differs from that of lesuur.
Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 duur, const QString& academieId = u"A"_s,
           qint64 jaar = 2025) {
    Lesuur u = lesuur(id, academieId, jaar, dag, begin);
    u.duurMinuten = duur;
    return u;
}

Lesuur groepsuur(const QString& id, Weekdag dag, qint64 begin, qint64 duur) {
    Lesuur u = uur(id, dag, begin, duur);
    u.vak = u"Koor"_s;
    return u;
}

// The enrolment is for Koor, so its hour can't turn into Orkest while it is there. The pupil id
// need not exist in the store.
Inschrijving lid(const QString& id, const QString& leerlingId, const QString& lesuurId) {
    Inschrijving i = inschrijving(id, leerlingId, 2025, u"Koor"_s);
    i.lesuurIds = {lesuurId};
    return i;
}

// Academy A (Wilgenveld, branch Centrum) has the group subjects Koor and Orkest; B is Beukendaal.
// Koor hour G1 holds five pupils, the second of them not in the store; G2 holds Eva; G3 and G4 are
// empty. Last year's Tuesday hour would overlap H4 on Tuesday but belongs to another year.
void vulRooster(Administratie& a) {
    Academie wilgenveld = academie(u"A"_s, u"Wilgenveld"_s);
    // What makes a subject a group subject is the category groepsvakken. Piano has another
    // category and Dans is missing altogether.
    wilgenveld.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken},
                               {u"Orkest"_s, Academie::Instrument::groepsvakken},
                               {u"Piano"_s, u"Klavier"_s}};
    wilgenveld.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, u"Centrum"_s, {}}};
    a.zetAcademies({wilgenveld, academie(u"B"_s, u"Beukendaal"_s)});
    a.zetLeerlingen({leerling(u"L1"_s, u"A"_s, u"Ann"_s), leerling(u"L3"_s, u"A"_s, u"Cas"_s),
                     leerling(u"L4"_s, u"A"_s, u"Dirk"_s), leerling(u"L5"_s, u"A"_s, u"Eef"_s),
                     leerling(u"L6"_s, u"A"_s, u"Eva"_s)});
    // Already has room 12 and branch V1, so it is the hour that stays the same when room 12 is
    // handed out and the one that changes when both are cleared.
    Lesuur h3 = uur(u"H3"_s, Weekdag::dinsdag, 840, 50);
    h3.lokaal = u"12"_s;
    h3.vestiging = u"V1"_s;
    // A one-off lesson on a Monday, at the same time as H1. A new weekday must leave it where it
    // is.
    Lesuur e1 = uur(u"E1"_s, Weekdag::maandag, 840, 50);
    e1.eenmaligOp = dagInBrussel(2025, 10, 20);
    // The times are chosen to the minute: H4 ends at 840, exactly where H3 begins, and F1 begins
    // at 955, between the end of G3 at 45 minutes (945) and at 60 minutes (960). Moving one of
    // them changes what the rows below prove.
    a.zetLesuren({uur(u"H1"_s, Weekdag::maandag, 840, 50), uur(u"H2"_s, Weekdag::maandag, 1000, 50), h3,
                  uur(u"H4"_s, Weekdag::maandag, 790, 50), groepsuur(u"G1"_s, Weekdag::woensdag, 900, 90),
                  groepsuur(u"G2"_s, Weekdag::donderdag, 900, 60),
                  groepsuur(u"G3"_s, Weekdag::vrijdag, 900, 45), groepsuur(u"G4"_s, Weekdag::zondag, 600, 45),
                  uur(u"F1"_s, Weekdag::vrijdag, 955, 30), e1,
                  uur(u"B1"_s, Weekdag::dinsdag, 1000, 60, u"B"_s),
                  uur(u"O1"_s, Weekdag::dinsdag, 800, 60, u"A"_s, 2024)});
    a.zetInschrijvingen({lid(u"g1"_s, u"L1"_s, u"G1"_s), lid(u"g2"_s, u"weg"_s, u"G1"_s),
                         lid(u"g3"_s, u"L3"_s, u"G1"_s), lid(u"g4"_s, u"L4"_s, u"G1"_s),
                         lid(u"g5"_s, u"L5"_s, u"G1"_s), lid(u"e"_s, u"L6"_s, u"G2"_s)});
}

// For each field nullopt means leave as it is; for the three texts an empty string means clear.
Lesmomentwijziging wijziging(std::optional<Weekdag> dag, std::optional<QString> vestiging,
                             std::optional<QString> lokaal, std::optional<QString> vak) {
    return Lesmomentwijziging{dag, std::move(vestiging), std::move(lokaal), std::move(vak)};
}

} // namespace

class AdministratieLesmomentenTest : public QObject {
    Q_OBJECT

private slots:
    // The last column lists the hours that must be saved, in the order of saving. A refusal goes
    // with an empty list.
    void wijzigLesmomenten_data() {
        QTest::addColumn<Lesmomentwijziging>("wijziging");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<Lesmomentuitkomst>("uitkomst");
        QTest::addColumn<QStringList>("bewaard");
        using U = Lesmomentuitkomst;
        const std::nullopt_t geen = std::nullopt;
        const QStringList niets;
        QTest::newRow("niets gegeven")
            << wijziging(geen, geen, geen, geen) << QStringList{u"H1"_s} << U::gewijzigd(0) << niets;
        // Ids that match no hour are passed over without a refusal.
        QTest::newRow("onbekende ids")
            << wijziging(geen, geen, u"5"_s, geen) << QStringList{u"weg"_s} << U::gewijzigd(0) << niets;
        // H3 already has room 12 and H1 is named twice, so four ids give two changes. Saving
        // follows the order of the roster, not that of the ids.
        QTest::newRow("lokaal van drie, een had het al")
            << wijziging(geen, geen, u"12"_s, geen) << QStringList{u"H3"_s, u"H2"_s, u"H1"_s, u"H1"_s}
            << U::gewijzigd(2) << QStringList{u"H1"_s, u"H2"_s};
        // H1 has neither branch nor room, so clearing them changes only H3.
        QTest::newRow("vestiging en lokaal leeg maken")
            << wijziging(geen, u""_s, u""_s, geen) << QStringList{u"H3"_s, u"H1"_s} << U::gewijzigd(1)
            << QStringList{u"H3"_s};
        QTest::newRow("nieuwe dag: het eenmalige uur houdt de zijne")
            << wijziging(Weekdag::zaterdag, geen, geen, geen) << QStringList{u"E1"_s, u"H1"_s}
            << U::gewijzigd(1) << QStringList{u"H1"_s};
        // The hours come from Tuesday and Monday and only meet on Saturday, both at 14:00. The
        // time check must therefore look at the new places of all chosen hours.
        QTest::newRow("twee gekozen uren over elkaar")
            << wijziging(Weekdag::zaterdag, geen, geen, geen) << QStringList{u"H3"_s, u"H1"_s}
            << U::botsing(u"Zaterdag 14:00 valt over zaterdag 14:00 in WI - Centrum."_s) << niets;
        // H4 runs from 790 to 840 and H3 starts at 840: touching is no overlap. O1 runs from 800
        // to 860 that Tuesday, but in 2024.
        QTest::newRow("eindigt waar het andere begint; vorig jaar telt niet")
            << wijziging(Weekdag::dinsdag, geen, geen, geen) << QStringList{u"H4"_s} << U::gewijzigd(1)
            << QStringList{u"H4"_s};
        // H2 and B1 both start at 1000, which is 16:40. The check looks across academies.
        QTest::newRow("over een uur van een andere academie")
            << wijziging(Weekdag::dinsdag, geen, geen, geen) << QStringList{u"H2"_s}
            << U::botsing(u"Dinsdag 16:40 valt over dinsdag 16:40 in BE - Geen vestiging."_s) << niets;
        // The unknown pupil is left out here. Of the four others three are named and one is
        // counted.
        QTest::newRow("groepsuur met vier leerlingen leeg maken")
            << wijziging(geen, geen, geen, u""_s) << QStringList{u"G1"_s}
            << U::botsing(u"Ann, Cas en Dirk en nog 1 volgen hier een groepsvak en geen instrument. "
                          u"Haal ze eerst uit dit uur."_s)
            << niets;
        // Now the unknown pupil does count, as "een leerling": five in all, three named and two
        // counted.
        QTest::newRow("ander groepsvak, onbekende leerling")
            << wijziging(geen, geen, geen, u"Orkest"_s) << QStringList{u"G1"_s}
            << U::botsing(
                   u"Ann, een leerling en Cas en nog 2 volgen hier geen Orkest. Haal ze eerst uit dit uur."_s)
            << niets;
        // A single pupil gets the singular sentence, "volgt" and "die".
        QTest::newRow("ander groepsvak, een leerling van het oude")
            << wijziging(geen, geen, geen, u"Orkest"_s) << QStringList{u"G2"_s}
            << U::botsing(u"Eva volgt hier geen Orkest. Haal die eerst uit dit uur."_s) << niets;
        QTest::newRow("leeg groepsuur wordt individueel van 60 minuten")
            << wijziging(geen, geen, geen, u""_s) << QStringList{u"G4"_s} << U::gewijzigd(1)
            << QStringList{u"G4"_s};
        // Going individual stretches G3 from 45 to 60 minutes, so it ends at 960 and runs into F1
        // at 955. With the old length it would have passed.
        QTest::newRow("langer geworden uur botst")
            << wijziging(geen, geen, geen, u""_s) << QStringList{u"G3"_s}
            << U::botsing(u"Vrijdag 15:00 valt over vrijdag 15:55 in WI - Geen vestiging."_s) << niets;
        QTest::newRow("geen groepsvak van deze school")
            << wijziging(geen, geen, geen, u"Dans"_s) << QStringList{u"H1"_s}
            << U::botsing(u"Dans is geen groepsvak van deze school."_s) << niets;
        QTest::newRow("vak van een individueel uur leeg maken verandert niets")
            << wijziging(geen, geen, geen, u""_s) << QStringList{u"H1"_s} << U::gewijzigd(0) << niets;
        // H3 and H1 would collide on Saturday, as in the row above with the same two. G2 comes
        // last in the list, yet its subject refusal must win.
        QTest::newRow("het vak van elk uur gaat voor de tijd")
            << wijziging(Weekdag::zaterdag, geen, geen, u"Orkest"_s) << QStringList{u"H3"_s, u"H1"_s, u"G2"_s}
            << U::botsing(u"Eva volgt hier geen Orkest. Haal die eerst uit dit uur."_s) << niets;
        QTest::newRow("groepsvak op lege uren")
            << wijziging(geen, geen, geen, u"Orkest"_s) << QStringList{u"H1"_s, u"G4"_s} << U::gewijzigd(2)
            << QStringList{u"H1"_s, u"G4"_s};
    }
    void wijzigLesmomenten() {
        // These locals hide the helpers of the same name, so wijziging(...) can't be called in
        // this test.
        QFETCH(Lesmomentwijziging, wijziging);
        QFETCH(QStringList, ids);
        QFETCH(Lesmomentuitkomst, uitkomst);
        QFETCH(QStringList, bewaard);
        Opstelling o;
        Administratie& a = o.maak();
        vulRooster(a);
        // A copy taken before the change, to hold every hour against afterwards.
        const QList<Lesuur> voor = a.lesuren();

        const Lesmomentuitkomst echt = a.wijzigLesmomenten(wijziging, ids);
        QCOMPARE(echt.melding(), uitkomst.melding());
        QCOMPARE(echt.aantal(), uitkomst.aantal());
        QCOMPARE(echt.isGewijzigd(), uitkomst.isGewijzigd());
        // Without ids nothing changes, whatever the change says. It runs before the log is
        // compared, so a stray save by this call would show there too.
        QCOMPARE(a.wijzigLesmomenten(wijziging, {}), Lesmomentuitkomst::gewijzigd(0));
        QStringList schrijfacties;
        for (const QString& id : std::as_const(bewaard))
            schrijfacties.append(u"bewaarLesuur "_s + id);
        // Compares the full log: a refusal must have written nothing at all, not even the hours
        // that passed their own check.
        QCOMPARE(o.schrijfacties(), schrijfacties);
        for (const Lesuur& oud : voor) {
            const Lesuur nu = *a.lesuurMetId(oud.id);
            // Goes over the whole roster, so a change to an hour that was not chosen is caught as
            // well.
            QCOMPARE(nu, bewaard.contains(oud.id) ? wijziging.toegepast(oud) : oud);
        }
        // Asked again, nothing differs any more.
        if (uitkomst.isGewijzigd()) {
            // Without this the saves of the first call would still be in the log.
            o.g->log.clear();
            QCOMPARE(a.wijzigLesmomenten(wijziging, ids), Lesmomentuitkomst::gewijzigd(0));
            QVERIFY(o.schrijfacties().isEmpty());
        }
    }

    void toegepast() {
        Lesuur groep = groepsuur(u"G"_s, Weekdag::woensdag, 900, 90);
        groep.lokaal = u"12"_s;
        Lesuur eenmalig = groep;
        eenmalig.eenmaligOp = dagInBrussel(2025, 10, 22);

        // Empty strings end up as nullopt, not as empty text. Clearing the subject of a group hour
        // also sets its length, here from 90 to 60.
        const Lesuur individueel = wijziging(Weekdag::vrijdag, u"V1"_s, u""_s, u""_s).toegepast(groep);
        QCOMPARE(individueel.weekdag, Weekdag::vrijdag);
        QCOMPARE(individueel.vestiging, std::optional<QString>(u"V1"_s));
        QCOMPARE(individueel.lokaal, std::nullopt);
        QCOMPARE(individueel.vak, std::nullopt);
        QCOMPARE(individueel.duurMinuten, 60);
        const Lesuur ander =
            wijziging(Weekdag::vrijdag, std::nullopt, std::nullopt, u"Orkest"_s).toegepast(eenmalig);
        QCOMPARE(ander.weekdag, Weekdag::woensdag); // a one-off lesson keeps its day
        QCOMPARE(ander.vak, std::optional<QString>(u"Orkest"_s));
        // From one group subject to another the length stays; only clearing the subject resets it.
        QCOMPARE(ander.duurMinuten, 90);
        QCOMPARE(ander.lokaal, std::optional<QString>(u"12"_s));
    }
};

QTEST_GUILESS_MAIN(AdministratieLesmomentenTest)
#include "AdministratieLesmomentenTest.moc"
