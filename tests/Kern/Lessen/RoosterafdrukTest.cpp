// The content of the printed week timetable: which days, in which order, and each hour's card.
#include "Opstelling.h"

#include "Kern/Lessen/Roosterafdruk.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The test hours point to this academy by the id "A" and to its one location by "V1". On a card
// its name "Muziek Stad" is expected back as the short form "MS".
Academie muziek() {
    Academie a = academie(u"A"_s, u"Muziek Stad"_s);
    a.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, u"Centrum"_s, std::nullopt}};
    return a;
}

// Keeps the print order, so a single comparison checks both which days are present and their
// sequence.
QStringList dagnamen(const Roosterafdruk& afdruk) {
    QStringList uit;
    for (const Roosterafdruk::Dag& dag : afdruk.dagen)
        uit.append(dag.naam);
    return uit;
}

} // namespace

class RoosterafdrukTest : public QObject {
    Q_OBJECT

private slots:
    // Days without hours are left out; within a day by begin, equal begins in the given order.
    void dagenEnVolgorde() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({muziek()});
        // Given out of order on purpose: Thursday before Tuesday, and late before early. The last
        // argument is the begin in minutes after midnight, so 1020 is 17:00 and 900 is 15:00.
        const QList<Lesuur> uren{
            lesuur(u"do-laat"_s, u"A"_s, 2025, Weekdag::donderdag, 1020),
            lesuur(u"di-b"_s, u"A"_s, 2025, Weekdag::dinsdag, 900),
            lesuur(u"di-vroeg"_s, u"A"_s, 2025, Weekdag::dinsdag, 840),
            lesuur(u"di-a"_s, u"A"_s, 2025, Weekdag::dinsdag, 900),
            lesuur(u"do-vroeg"_s, u"A"_s, 2025, Weekdag::donderdag, 480),
            lesuur(u"zo"_s, u"A"_s, 2025, Weekdag::zondag, 600),
        };
        const Roosterafdruk afdruk = Roosterafdruk::maak(a, uren, u"Muziek Stad · Centrum"_s);
        // The years come from the school year set on the administration, not from the hours, which
        // is why the empty timetable below has the same title.
        QCOMPARE(afdruk.titel, u"Weekrooster 2025–2026"_s);
        QCOMPARE(afdruk.ondertitel, u"Muziek Stad · Centrum"_s);
        QCOMPARE(dagnamen(afdruk), (QStringList{u"dinsdag"_s, u"donderdag"_s, u"zondag"_s}));
        // di-b and di-a both begin at 900. di-b was given first and must stay first, so the sort
        // has to be stable; falling back on the id would put di-a in front.
        QCOMPARE(ids(afdruk.dagen[0].uren), (QStringList{u"di-vroeg"_s, u"di-b"_s, u"di-a"_s}));
        QCOMPARE(ids(afdruk.dagen[1].uren), (QStringList{u"do-vroeg"_s, u"do-laat"_s}));
        // 480 / 60 = 8, hence 08:00. The end lies 50 minutes later, a length this test leaves to
        // lesuur().
        QCOMPARE(afdruk.dagen[1].uren[0].tijd, u"08:00–08:50"_s);

        // No hours: no days, but still the title.
        const Roosterafdruk leeg = Roosterafdruk::maak(a, {}, {});
        QVERIFY(leeg.dagen.isEmpty());
        QCOMPARE(leeg.titel, u"Weekrooster 2025–2026"_s);
    }

    // The builder prints what it is given, also hours of another year or one-off hours.
    void filtertNiet() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // Academy "B" is not stored and 2024 is not the school year that was set. Without an
        // academy the place has no prefix, unlike "MS - Geen vestiging" in kaart().
        Lesuur eenmalig = lesuur(u"E"_s, u"B"_s, 2024, Weekdag::woensdag);
        // This date is a Wednesday, so it agrees with the hour's weekday.
        eenmalig.eenmaligOp = dagInBrussel(2024, 11, 6);
        const Roosterafdruk afdruk = Roosterafdruk::maak(a, {eenmalig}, {});
        QCOMPARE(dagnamen(afdruk), QStringList{u"woensdag"_s});
        // An hour whose academy is gone.
        QCOMPARE(afdruk.dagen[0].uren[0].plaats, u"Geen vestiging"_s);
    }

    // Each row is one pupil with one enrolment in one hour, and regel is the single line expected
    // for it. A null QString() as doelgroep means the enrolment's target group is not touched.
    void namen_data() {
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QString>("familienaam");
        QTest::addColumn<QString>("leerjaar");
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<QString>("regel");
        QTest::newRow("zonder leerjaar")
            << u"L"_s << u"Ann"_s << u"Peeters"_s << QString() << QString() << u"Ann Peeters"_s;
        QTest::newRow("met leerjaar")
            << u"L"_s << u"Ann"_s << u"Peeters"_s << u"3.2"_s << u"kind"_s << u"Ann Peeters · 3.2"_s;
        // Year 5 is printed as S while the part after the point stays: 5.1 becomes S.1.
        QTest::newRow("specialisatie")
            << u"L"_s << u"Ann"_s << u"Peeters"_s << u"5.1"_s << QString() << u"Ann Peeters · S.1"_s;
        // The V for adults must be found whatever the case of the target group.
        QTest::newRow("volwassene, hoofdletters")
            << u"L"_s << u"Ann"_s << u"Peeters"_s << u"2.1"_s << u"VOLWASSENEN"_s << u"Ann Peeters · 2.1V"_s;
        // "volwassene" occurs here, but not at the start, so no V follows 2.1.
        QTest::newRow("volwassen in het midden telt niet") << u"L"_s << u"Ann"_s << u"Peeters"_s << u"2.1"_s
                                                           << u"jongvolwassene"_s << u"Ann Peeters · 2.1"_s;
        QTest::newRow("alleen voornaam")
            << u"L"_s << u"Ann"_s << QString() << QString() << QString() << u"Ann"_s;
        QTest::newRow("naamloos") << u"L"_s << QString() << QString() << u"1.1"_s << QString()
                                  << u"Naamloze leerling · 1.1"_s;
        // The enrolment points to "weg" while the stored pupil is "L". The name becomes "?", but
        // the year is still printed because it belongs to the enrolment.
        QTest::newRow("leerling weg")
            << u"weg"_s << u"Ann"_s << u"Peeters"_s << u"4.1"_s << QString() << u"? · 4.1"_s;
    }
    void namen() {
        QFETCH(QString, leerlingId);
        QFETCH(QString, voornaam);
        QFETCH(QString, familienaam);
        QFETCH(QString, leerjaar);
        QFETCH(QString, doelgroep);
        QFETCH(QString, regel);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({muziek()});
        // Stored under "L" in every row; only the enrolment takes its pupil id from the row.
        a.zetLeerlingen({leerling(u"L"_s, u"A"_s, voornaam, familienaam)});
        Inschrijving i = inschrijving(u"I"_s, leerlingId);
        i.lesuurIds = {u"U"_s};
        i.leerjaar = Leerjaar::uitTekst(leerjaar);
        if (!doelgroep.isNull())
            i.doelgroep = doelgroep;
        const Lesuur uur = lesuur(u"U"_s, u"A"_s);
        a.zetLesuren({uur});
        a.zetInschrijvingen({i});
        // maak() gets just the hour and finds the names through the administration, so the
        // enrolments must be stored before this call.
        QCOMPARE(Roosterafdruk::Uur::maak(uur, a).namen, QStringList{regel});
    }

    // Place with or without room, the subject line and occupancy of a group hour, an empty hour.
    void kaart() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({muziek()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A"_s, u"Bo"_s, u"Aerts"_s), leerling(u"L2"_s, u"A"_s)});
        Lesuur individueel = lesuur(u"U1"_s, u"A"_s);
        individueel.vestiging = u"V1"_s;
        individueel.lokaal = u"Lokaal 4"_s;
        individueel.maxLeerlingen = 3;
        // Made by the same helper as leeg, whose card reads "0/4". The subject set below is what
        // makes this card show the bare count "2".
        Lesuur groep = lesuur(u"U2"_s, u"A"_s);
        groep.vak = u"koor"_s;
        // Empty rather than unset: the place must then end without a " · " and a blank room.
        groep.lokaal = u""_s;
        Lesuur leeg = lesuur(u"U3"_s, u"A"_s);
        Inschrijving piano = inschrijving(u"I1"_s, u"L1"_s);
        piano.lesuurIds = {u"U1"_s};
        // The same pupil as in piano. Enrolments are tied to a card by lesuurIds, so L1 counts
        // once in U1 and once in U2.
        Inschrijving koor1 = inschrijving(u"I2"_s, u"L1"_s, 2025, u"koor"_s);
        koor1.lesuurIds = {u"U2"_s};
        Inschrijving koor2 = inschrijving(u"I3"_s, u"L2"_s, 2025, u"koor"_s);
        koor2.lesuurIds = {u"U2"_s};
        a.zetLesuren({individueel, groep, leeg});
        a.zetInschrijvingen({piano, koor1, koor2});

        const Roosterafdruk::Uur een = Roosterafdruk::Uur::maak(individueel, a);
        QCOMPARE(een.plaats, u"MS - Centrum · Lokaal 4"_s);
        QCOMPARE(een.vak, std::nullopt);
        QCOMPARE(een.bezetting, u"1/3"_s);
        QCOMPARE(een.namen, QStringList{u"Bo Aerts"_s});

        const Roosterafdruk::Uur koor = Roosterafdruk::Uur::maak(groep, a);
        QCOMPARE(koor.plaats, u"MS - Geen vestiging"_s);
        QCOMPARE(koor.vak, std::optional<QString>(u"koor"_s));
        QCOMPARE(koor.bezetting, u"2"_s);
        // L2 was made without a name of its own here, so only the number of lines is compared.
        QCOMPARE(koor.namen.size(), 2);

        const Roosterafdruk::Uur vrij = Roosterafdruk::Uur::maak(leeg, a);
        QVERIFY(vrij.namen.isEmpty());
        QCOMPARE(vrij.bezetting, u"0/4"_s);
    }
};

// Runs under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(RoosterafdrukTest)
#include "RoosterafdrukTest.moc"
