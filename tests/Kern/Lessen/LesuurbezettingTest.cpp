// Who sits in a lesson hour: whether it is full and its label, the family-name order of its members,
// and the hour on at a moment that the day list opens on.
#include "Opstelling.h"

#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Lesuurbezetting.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each test fills a fresh Administratie through its setters and then puts its questions to that
// store, so no data carries over between rows.
class LesuurbezettingTest : public QObject {
    Q_OBJECT

private slots:
    void bezetting_data() {
        QTest::addColumn<bool>("groep");
        QTest::addColumn<bool>("eenmalig");
        QTest::addColumn<int>("plaatsen");
        QTest::addColumn<int>("leden");
        QTest::addColumn<bool>("vol");
        QTest::addColumn<QString>("label");
        // The label shows members, a slash and places. An hour is full once the members reach the
        // number of places.
        QTest::newRow("individueel, vol") << false << false << 3 << 3 << true << u"3/3"_s;
        QTest::newRow("individueel, plaats over") << false << false << 3 << 2 << false << u"2/3"_s;
        // Zero members already reach zero places, so this hour is full while nobody is in it.
        QTest::newRow("nul plaatsen is altijd vol") << false << false << 0 << 0 << true << u"0/0"_s;
        // A group hour ignores the number of places, both for being full and in its label, which
        // is the bare member count.
        QTest::newRow("groepsuur is nooit vol") << true << false << 0 << 12 << false << u"12"_s;
        QTest::newRow("eenmalig uur telt zijn deelnemers") << false << true << 2 << 2 << true << u"2/2"_s;
    }
    void bezetting() {
        QFETCH(bool, groep);
        QFETCH(bool, eenmalig);
        QFETCH(int, plaatsen);
        QFETCH(int, leden);
        QFETCH(bool, vol);
        QFETCH(QString, label);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        Lesuur uur = lesuur(u"U"_s, u"A"_s);
        uur.maxLeerlingen = plaatsen;
        // The subject on the hour is what makes it a group hour; the enrolments below get the same
        // subject.
        if (groep)
            uur.vak = u"Koor"_s;
        if (eenmalig)
            uur.eenmaligOp = dagInBrussel(2025, 10, 20);
        QList<Inschrijving> inschrijvingen;
        for (int n = 0; n < leden; ++n) {
            Inschrijving i =
                inschrijving(u"I"_s + QString::number(n), u"L"_s, 2025, groep ? u"Koor"_s : u"Piano"_s);
            // Membership is recorded on one of two sides. A one-off hour lists the enrolment ids
            // itself, while for a weekly hour each enrolment names the hour. Filling the wrong
            // side would leave the hour without members.
            if (eenmalig)
                uur.deelnemers.append(i.id);
            else
                i.lesuurIds = {u"U"_s};
            inschrijvingen.append(i);
        }
        // One of another year in the same hour does not count.
        Inschrijving vorig = inschrijving(u"V"_s, u"L"_s, 2024);
        // In the row with zero places this is the only enrolment stored, so counting it would turn
        // 0/0 into 1/0.
        vorig.lesuurIds = {u"U"_s};
        a.zetLesuren({uur});
        a.zetInschrijvingen(inschrijvingen + QList<Inschrijving>{vorig});
        QCOMPARE(a.lesuurZitVol(uur), vol);
        QCOMPARE(a.bezettingVanLesuur(uur), label);
    }

    // Natural order of family names, a missing pupil first, equal names in store order.
    void opFamilienaam() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        // Upper and lower case count as equal, and Ë sorts as a form of E, between Aerts and
        // Janssens; by plain character code it would come after both.
        a.zetLeerlingen({leerling(u"L1"_s, u"A"_s, u"Ann"_s, u"Janssens 10"_s),
                         leerling(u"L3"_s, u"A"_s, u"Bo"_s, u"janssens 9"_s),
                         leerling(u"L4"_s, u"A"_s, u"Cas"_s, u"Ëlst"_s),
                         leerling(u"L5"_s, u"A"_s, u"Dirk"_s, u"Aerts"_s),
                         leerling(u"L6"_s, u"A"_s, u"Eef"_s, u"Aerts"_s)});
        a.zetLesuren({lesuur(u"U"_s, u"A"_s)});
        QList<Inschrijving> leden;
        // No pupil with the id "weg" is stored, so that enrolment has no family name to sort by.
        for (const QString& id : {u"L1"_s, u"weg"_s, u"L3"_s, u"L4"_s, u"L5"_s, u"L6"_s}) {
            Inschrijving i = inschrijving(u"i-"_s + id, id);
            i.lesuurIds = {u"U"_s};
            leden.append(i);
        }
        a.zetInschrijvingen(leden);
        QCOMPARE(ids(a.inschrijvingenVanLesuur(u"U"_s)),
                 (QStringList{u"i-weg"_s, u"i-L5"_s, u"i-L6"_s, u"i-L4"_s, u"i-L3"_s, u"i-L1"_s}));
        // Positions in leden follow the loop above: 0 is L1, 1 is the missing pupil, 2 is L3, 4
        // and 5 are the two called Aerts.
        QVERIFY(Lesuurbezetting::opFamilienaam(a, leden[1], leden[4]));
        QVERIFY(!Lesuurbezetting::opFamilienaam(a, leden[4], leden[1]));
        // For equal names the answer is false both ways round, as a sort requires of its
        // comparison. The comparison cannot settle such a tie, so the store order has to be kept
        // by the sorting itself.
        QVERIFY(!Lesuurbezetting::opFamilienaam(a, leden[4], leden[5]));
        QVERIFY(!Lesuurbezetting::opFamilienaam(a, leden[5], leden[4]));
        QVERIFY(Lesuurbezetting::opFamilienaam(a, leden[2], leden[0])); // 9 before 10
    }

    // Hours of Monday 13 October 2025 as "id begin duration", "-" after an hour without members.
    void lesuurOpMoment_data() {
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<int>("minuut");
        QTest::addColumn<QString>("gekozen");
        // Distance to an hour that is over runs from its last minute: U1 covers 840 to 899, and
        // 970 - 899 = 71. U2 starts 990 - 970 = 20 minutes later and wins.
        QTest::newRow("tussen twee uren: 71 tegen 20")
            << QStringList{u"U1 840 60"_s, u"U2 990 30"_s} << 970 << u"U2"_s;
        // U1 ended 900 - 899 = 1 minute ago and U2 starts in 901 - 900 = 1. The tie goes to the
        // earlier hour of the day, although U2 comes first in the list.
        QTest::newRow("gelijke afstand: het eerste wint")
            << QStringList{u"U2 901 59"_s, u"U1 840 60"_s} << 900 << u"U1"_s;
        QTest::newRow("tijdens twee uren: het eerste van de dag")
            << QStringList{u"U2 850 60"_s, u"U1 840 60"_s} << 845 << u"U1"_s;
        QTest::newRow("voor het eerste uur") << QStringList{u"U1 840 60"_s, u"U2 990 30"_s} << 480 << u"U1"_s;
        // U2 is going on at 970, but without members it is passed over, and U1 wins from 71
        // minutes away.
        QTest::newRow("een uur zonder leden telt niet")
            << QStringList{u"U1 840 60"_s, u"U2 965 30 -"_s} << 970 << u"U1"_s;
        QTest::newRow("alleen uren zonder leden") << QStringList{u"U2 965 30 -"_s} << 970 << u""_s;
    }
    void lesuurOpMoment() {
        QFETCH(QStringList, uren);
        QFETCH(int, minuut);
        QFETCH(QString, gekozen);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({leerling(u"L"_s, u"A"_s)});
        QList<Lesuur> lesuren;
        QList<Inschrijving> leden;
        for (const QString& tekst : std::as_const(uren)) {
            const QStringList delen = tekst.split(u' ');
            Lesuur u = lesuur(delen[0], u"A"_s, 2025, Weekdag::maandag, delen[1].toInt());
            u.duurMinuten = delen[2].toInt();
            lesuren.append(u);
            // Three parts mean an hour with one member, whose id is "i-" and the hour's id. The
            // fourth part, the dash, leaves the hour without an enrolment.
            if (delen.size() == 3) {
                Inschrijving i = inschrijving(u"i-"_s + u.id, u"L"_s);
                i.lesuurIds = {u.id};
                leden.append(i);
            }
        }
        a.zetLesuren(lesuren);
        a.zetInschrijvingen(leden);
        // Turns the minute of the day into a clock time in Brussels: 970 becomes 16:10.
        const QDateTime moment(QDate(2025, 10, 13), QTime(minuut / 60, minuut % 60),
                               QTimeZone("Europe/Brussels"));
        const std::optional<Lesuur> uur = Lesdagen::lesuurOpMoment(a, moment, belgischeKalender());
        QCOMPARE(uur ? uur->id : QString(), gekozen);
        // The three questions have to agree: where an hour is found there is also an enrolment,
        // and where none is found all three come back empty.
        QCOMPARE(Lesdagen::inschrijvingOpMoment(a, moment, belgischeKalender()).has_value(),
                 !gekozen.isEmpty());
        // The day list selects by enrolment, so U2 as the chosen hour is expected here as i-U2.
        QCOMPARE(Lesdagen::daglijstkeuzeOpMoment(a, moment, belgischeKalender()),
                 gekozen.isEmpty() ? std::nullopt : std::optional<QString>(u"i-"_s + gekozen));
    }
};

// Supplies main() with an application object that needs no display. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(LesuurbezettingTest)
#include "LesuurbezettingTest.moc"
