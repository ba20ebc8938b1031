// The week timetable's state: which hours it shows and counts, today's column, the place and kind of
// a new hour, and how the filters react to each other.
#include "Gridopstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Checks the state behind the week timetable without showing a window. Two filters, academy and
// branch, decide which hours a day lists and what the counts say; the place and kind for a new
// hour are kept apart from them. The choices depend on one another: another academy clears the
// branch filter, and another place can reset the kind. Most tests change the store or a setter of
// the model in Gridopstelling and then read the model back. This helper and namen flatten a list
// of choices to strings, so that content and order are compared at once.
QStringList waarden(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.waarde.isValid() ? k.waarde.toString() : u"-"_s);
    return uit;
}
QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}
} // namespace

class WeekroosterModelTest : public QObject {
    Q_OBJECT

private slots:
    void getoondeUren_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("vestigingfilter");
        QTest::addColumn<QStringList>("maandag");
        QTest::addColumn<QString>("dinsdag");
        QTest::addColumn<QString>("telling");
        QTest::newRow("alles") << u""_s << u""_s << QStringList{u"ma0"_s, u"ma1"_s, u"ma1b"_s} << u"1"_s
                               << u"5 lesuren"_s;
        QTest::newRow("academie A") << u"A"_s << u""_s << QStringList{u"ma0"_s, u"ma1"_s} << u"1"_s
                                    << u"4 lesuren"_s;
        // A branch filter keeps only hours that have that branch, so ma0 and the Tuesday hour
        // disappear and 4 becomes 2.
        QTest::newRow("vestiging verbergt uren zonder vestiging")
            << u"A"_s << u"a1"_s << QStringList{u"ma1"_s} << u"—"_s << u"2 lesuren"_s;
        QTest::newRow("een uur") << u"B"_s << u""_s << QStringList{u"ma1b"_s} << u"—"_s << u"1 lesuur"_s;
        QTest::newRow("geen uren: ook 0 lesuren")
            << u"C"_s << u""_s << QStringList{} << u"—"_s << u"0 lesuren"_s;
    }
    void getoondeUren() {
        QFETCH(QString, filter);
        QFETCH(QString, vestigingfilter);
        QFETCH(QStringList, maandag);
        QFETCH(QString, dinsdag);
        QFETCH(QString, telling);
        Gridopstelling g;
        // An empty string in the table means the filter is left untouched, which differs from
        // filtering on an empty id.
        if (!filter.isEmpty())
            g.scherm.zetFilter(filter);
        if (!vestigingfilter.isEmpty())
            g.scherm.zetVestigingfilter(vestigingfilter);
        QCOMPARE(ids(g.scherm.urenVanDag(Weekdag::maandag)), maandag);
        QCOMPARE(g.scherm.dagtelling(Weekdag::dinsdag), dinsdag);
        QCOMPARE(g.scherm.telling(), telling);
        // Last year's hour and the one-off hour stand nowhere.
        QCOMPARE(g.scherm.dagtelling(Weekdag::woensdag), u"—"_s);
        QCOMPARE(g.scherm.dagtelling(Weekdag::donderdag), u"—"_s);
    }

    void volgtDeWinkel() {
        Gridopstelling g;
        qint64 seinen = 0;
        connect(&g.scherm, &WeekroosterModel::gewijzigd, [&] { ++seinen; });
        g.a.zetLesuren({Gridopstelling::uur(u"zo"_s, u"A"_s, Weekdag::zondag, 600, std::nullopt)});
        // The number of signals is left open, since only the fact that a change in the store is
        // passed on matters.
        QVERIFY(seinen > 0);
        QCOMPARE(g.scherm.telling(), u"1 lesuur"_s);
        QCOMPARE(g.scherm.dagtelling(Weekdag::zondag), u"1"_s);
        QCOMPARE(g.scherm.dagtelling(Weekdag::maandag), u"—"_s);
    }

    void vandaag_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<Weekdag>("dag");
        const QByteArray brussel = "Europe/Brussels";
        QTest::newRow("woensdag") << dagInBrussel(2025, 10, 15) << brussel << Weekdag::woensdag;
        QTest::newRow("maandag") << dagInBrussel(2025, 10, 13) << brussel << Weekdag::maandag;
        QTest::newRow("zondag is de laatste") << dagInBrussel(2025, 10, 19) << brussel << Weekdag::zondag;
        // 23:30 on Sunday in Brussels is already Monday in Tokyo.
        QTest::newRow("in de eigen kalender")
            << QDateTime(QDate(2025, 10, 19), QTime(23, 30), QTimeZone(brussel)) << QByteArray("Asia/Tokyo")
            << Weekdag::maandag;
    }
    void vandaag() {
        QFETCH(QDateTime, nu);
        QFETCH(QByteArray, zone);
        QFETCH(Weekdag, dag);
        Gridopstelling g;
        g.o.klok.zet(nu);
        // Builds its own model because the time zone under test comes in through the calendar; it
        // shares the store and the clock with the fixture.
        const WeekroosterModel scherm(g.a, g.o.klok, Kalender(QTimeZone(zone), QLocale(u"nl_BE"_s)));
        QCOMPARE(scherm.vandaag(), dag);
    }

    void kop() {
        QCOMPARE(WeekroosterModel::dagnaam(Weekdag::maandag), u"Maandag"_s);
        QCOMPARE(WeekroosterModel::dagnaam(Weekdag::zondag), u"Zondag"_s);
        const QStringList tijden = WeekroosterModel::uurtijden();
        // One label for each hour that starts in the grid, 07:00 up to and including 22:00. The
        // closing time 23:00 gets none.
        QCOMPARE(tijden.size(), 16);
        QCOMPARE(tijden.first(), u"07:00"_s);
        QCOMPARE(tijden.last(), u"22:00"_s);
    }

    void plaatsBijVerschijnen() {
        Gridopstelling g;
        // No place is chosen until verschijnt runs, so the screen has to call it before a new hour
        // can have a place.
        QCOMPARE(g.scherm.nieuwePlaats(), std::nullopt);
        g.scherm.verschijnt();
        QCOMPARE(g.scherm.nieuwePlaats(), u"a2"_s); // the first branch as stored, not by name
        g.scherm.zetNieuwePlaats(u"b1"_s);
        // Appearing again must not overwrite a choice that still exists.
        g.scherm.verschijnt();
        QCOMPARE(g.scherm.nieuwePlaats(), u"b1"_s);
        // An id without a branch gives no chosen place, and the next verschijnt replaces it with
        // the first branch.
        g.scherm.zetNieuwePlaats(u"weg"_s);
        QVERIFY(!g.scherm.gekozenPlaats());
        g.scherm.verschijnt();
        QCOMPARE(g.scherm.nieuwePlaats(), u"a2"_s);

        // The only academy left has no branches, so the earlier choice a2 is dropped and there is
        // nothing to fall back on. With both pills gone the separator goes too.
        g.a.zetAcademies({academie(u"C"_s)});
        g.scherm.verschijnt();
        QCOMPARE(g.scherm.nieuwePlaats(), std::nullopt);
        QVERIFY(!g.scherm.toontPlaatspil());
        QVERIFY(!g.scherm.toontSoortpil());
        QVERIFY(!g.scherm.toontScheiding());
    }

    void soortVolgtDePlaats() {
        Gridopstelling g;
        g.scherm.verschijnt();
        QVERIFY(g.scherm.toontSoortpil());
        QCOMPARE(namen(g.scherm.soortkeuzes()), (QStringList{u"Individuele les"_s, u"Koor"_s}));
        // The individual lesson is a real choice with an empty string as its value, so it is not
        // the "-" that waarden writes for a missing value.
        QCOMPARE(waarden(g.scherm.soortkeuzes()), (QStringList{u""_s, u"Koor"_s}));
        g.scherm.zetNieuwVak(u"Koor"_s);
        g.scherm.zetNieuwePlaats(u"a1"_s); // same academy: the kind stays
        QCOMPARE(g.scherm.nieuwVak(), u"Koor"_s);
        // Keeping Koor here would offer a group hour for a subject the new academy does not have,
        // so the kind falls back to the individual lesson.
        g.scherm.zetNieuwePlaats(u"b1"_s); // Beukendaal has no Koor
        QCOMPARE(g.scherm.nieuwVak(), u""_s);
        QVERIFY(!g.scherm.toontSoortpil());
        QVERIFY(g.scherm.toontScheiding()); // the place pill still shows
        g.scherm.zetNieuwePlaats(u"a1"_s);
        g.scherm.zetNieuwVak(u"koor"_s);
        // The kind is checked against the subjects on this change of place as well, although the
        // academy stays the same.
        g.scherm.zetNieuwePlaats(u"a2"_s); // exact comparison: "koor" is no subject of A
        QCOMPARE(g.scherm.nieuwVak(), u""_s);
    }

    void eenPlaatsGeeftGeenPlaatspil() {
        Gridopstelling g;
        Academie een = academie(u"B"_s, u"Beukendaal"_s);
        een.vestigingen = QList{Gridopstelling::vestiging(u"b1"_s, u"Dorp"_s)};
        g.a.zetAcademies({een});
        g.scherm.verschijnt();
        QVERIFY(!g.scherm.toontPlaatspil());
        // The single place is chosen even though its pill is hidden, so the user need not pick it.
        QCOMPARE(g.scherm.nieuwePlaats(), u"b1"_s);
    }

    void plaatskeuzes() {
        Gridopstelling g;
        QVERIFY(g.scherm.toontPlaatspil());
        // The places keep the stored order, a2 before a1, and run across all academies.
        QCOMPARE(waarden(g.scherm.plaatskeuzes()), (QStringList{u"a2"_s, u"a1"_s, u"b1"_s}));
        QCOMPARE(g.scherm.plaatskeuzes().first().naam, u"WI - Noord"_s);
    }

    void vestigingpil_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("zichtbaar");
        QTest::newRow("alle academies") << u""_s << false;
        QTest::newRow("twee vestigingen") << u"A"_s << true;
        // The branch pill needs one chosen academy with at least two branches; with a single
        // branch there is nothing to narrow down.
        QTest::newRow("een vestiging") << u"B"_s << false;
        QTest::newRow("geen vestiging") << u"C"_s << false;
    }
    void vestigingpil() {
        QFETCH(QString, filter);
        QFETCH(bool, zichtbaar);
        Gridopstelling g;
        if (!filter.isEmpty())
            g.scherm.zetFilter(filter);
        QCOMPARE(g.scherm.toontVestigingpil(), zichtbaar);
        if (zichtbaar) {
            QCOMPARE(namen(g.scherm.vestigingkeuzes()), (QStringList{u"Alle"_s, u"Centrum"_s, u"Noord"_s}));
            // "Alle" carries no value, shown here as "-". Centrum comes before Noord, unlike in
            // the place choices above.
            QCOMPARE(waarden(g.scherm.vestigingkeuzes()), (QStringList{u"-"_s, u"a1"_s, u"a2"_s}));
        }
    }

    void andereAcademieWistDeVestiging() {
        Gridopstelling g;
        g.scherm.zetFilter(u"A"_s);
        g.scherm.zetVestigingfilter(u"a1"_s);
        g.scherm.zetFilter(u"A"_s); // the same academy again keeps it
        QCOMPARE(g.scherm.vestigingfilter(), u"a1"_s);
        g.scherm.zetFilter(u"B"_s);
        // If a1 stayed set, it would hide all hours of academy B, and ma1b on the next line would
        // be missing.
        QCOMPARE(g.scherm.vestigingfilter(), std::nullopt);
        QCOMPARE(ids(g.scherm.urenVanDag(Weekdag::maandag)), QStringList{u"ma1b"_s});
        g.scherm.zetVestigingfilter(u"b1"_s);
        // Going back to all academies clears the branch too. The branch pill is hidden in that
        // state, so a filter left behind could not be seen or undone there.
        g.scherm.zetFilter(std::nullopt);
        QCOMPARE(g.scherm.vestigingfilter(), std::nullopt);
        QCOMPARE(g.scherm.telling(), u"5 lesuren"_s);
    }

    void zonderAcademie() {
        Gridopstelling g;
        QVERIFY(g.scherm.heeftAcademies());
        g.a.zetAcademies({});
        QVERIFY(!g.scherm.heeftAcademies());
        QCOMPARE(WeekroosterModel::leegTekst, u"Maak eerst een academie aan."_s);
    }
};

QTEST_GUILESS_MAIN(WeekroosterModelTest)
#include "WeekroosterModelTest.moc"
