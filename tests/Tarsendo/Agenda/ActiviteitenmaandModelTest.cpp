// The month calendar's grid, title, steps and busy days, in the teacher's calendar in Brussels and
// on a computer in UTC.
#include "Tarsendo/Agenda/ActiviteitenmaandModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tests that depend on dates take one data row per zone from this list, so each expectation
// must hold with the calendar in either zone.
const QList<QByteArray> zones{"Europe/Brussels", "UTC"};

Kalender kalenderIn(const QByteArray& zone) {
    return Kalender(QTimeZone(zone), QLocale(QLocale::Dutch, QLocale::Belgium));
}

// Hour `u` defaults to noon, which exists on every date in both zones and stays clear of midnight,
// where a zone shift could change the day.
QDateTime in(const QByteArray& zone, int j, int m, int d, int u = 12) {
    return QDateTime(QDate(j, m, d), QTime(u, 0), QTimeZone(zone));
}

QDateTime brussel(int j, int m, int d, int u = 12) {
    return in("Europe/Brussels", j, m, d, u);
}

// The id doubles as the title, and without `einde` the activity has no end.
Activiteit activiteit(const QString& id, const QDateTime& datum, std::optional<QDateTime> einde = {}) {
    Activiteit a;
    a.id = id;
    a.titel = id;
    a.datum = datum;
    a.einde = einde;
    return a;
}

} // namespace

class ActiviteitenmaandModelTest : public QObject {
    Q_OBJECT

private slots:
    void titelEnVandaag_data() {
        QTest::addColumn<QByteArray>("zone");
        for (const QByteArray& zone : zones)
            QTest::newRow(zone.data()) << zone;
    }
    void titelEnVandaag() {
        QFETCH(QByteArray, zone);
        const Kalender week = kalenderIn(zone);
        // Shown day and current moment differ (20 and 1 September), so `toontVandaag` has to hold
        // for the whole month, not just the shown day.
        const ActiviteitenmaandModel sep({}, in(zone, 2026, 9, 20), in(zone, 2026, 9, 1, 8), week);
        QCOMPARE(sep.titel(), u"September 2026"_s);
        QVERIFY(sep.toontVandaag());
        const ActiviteitenmaandModel okt({}, in(zone, 2026, 10, 2), in(zone, 2026, 9, 1, 8), week);
        QVERIFY(!okt.toontVandaag());
        // Counting over the whole grid proves that exactly one cell is marked as today.
        int vandaag = 0;
        for (const auto& rij : sep.rijen())
            for (const auto& dag : rij)
                vandaag += dag.vandaag ? 1 : 0;
        QCOMPARE(vandaag, 1);
        QCOMPARE(ActiviteitenmaandModel::dagkop(in(zone, 2026, 9, 7), week), u"Maandag 7 september"_s);
    }

    void stappen_data() {
        QTest::addColumn<QByteArray>("zone");
        for (const QByteArray& zone : zones)
            QTest::newRow(zone.data()) << zone;
    }
    // Each step starts from the date it is given: 31 January is cut to 28 February, and the next
    // step gives 28 March, not 31. In Brussels summer time starts on 28 March 2027, so the equal
    // 9:00 also shows that steps keep the clock time rather than add fixed hours.
    void stappen() {
        QFETCH(QByteArray, zone);
        const Kalender week = kalenderIn(zone);
        const QDateTime nu = in(zone, 2026, 12, 20);
        const ActiviteitenmaandModel jan({}, in(zone, 2027, 1, 31, 9), nu, week);
        const QDateTime feb = jan.volgende();
        QCOMPARE(feb, in(zone, 2027, 2, 28, 9));
        const QDateTime maa = ActiviteitenmaandModel({}, feb, nu, week).volgende();
        QCOMPARE(maa, in(zone, 2027, 3, 28, 9));
        QCOMPARE(jan.vorige(), in(zone, 2026, 12, 31, 9));
        QCOMPARE(jan.vandaag(), nu);
    }

    // Up to three activities all get a chip; beyond that three stay and the text counts the rest,
    // so 10 gives 10 - 3 = "+7". An empty `meer` stands for no overflow text.
    void overloop_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("chips");
        QTest::addColumn<QString>("meer");
        QTest::newRow("geen") << 0 << 0 << QString();
        QTest::newRow("drie") << 3 << 3 << QString();
        QTest::newRow("vier") << 4 << 3 << u"+1"_s;
        QTest::newRow("tien") << 10 << 3 << u"+7"_s;
    }
    void overloop() {
        QFETCH(int, aantal);
        QFETCH(int, chips);
        QFETCH(QString, meer);
        QCOMPARE(ActiviteitenmaandModel::zichtbaar(aantal), chips);
        QCOMPARE(ActiviteitenmaandModel::overlooptekst(aantal).value_or(QString()), meer);
    }

    // A stay from 30 August to 2 September shows on the August days of the September grid too, before
    // the timed ones of those days; days outside the month are marked so.
    void buitenDeMaand_data() {
        QTest::addColumn<QByteArray>("zone");
        for (const QByteArray& zone : zones)
            QTest::newRow(zone.data()) << zone;
    }
    void buitenDeMaand() {
        QFETCH(QByteArray, zone);
        // The times are fixed in Brussels while the grid follows the row's zone; in UTC they fall
        // two hours earlier but on the same dates. "les" comes first here, so the order expected
        // below must come from the model.
        const QList<Activiteit> alle{
            activiteit(u"les"_s, brussel(2026, 8, 31, 9)),
            activiteit(u"kamp"_s, brussel(2026, 8, 30, 10), brussel(2026, 9, 2, 16))};
        const ActiviteitenmaandModel m(alle, in(zone, 2026, 9, 15), in(zone, 2026, 9, 15), kalenderIn(zone));
        const auto rijen = m.rijen();
        // 1 September 2026 is a Tuesday, so the weeks run from Monday 31 August to Sunday 4
        // October: 35 days, five rows.
        QCOMPARE(rijen.size(), 5);
        const Kalender week = kalenderIn(zone);
        QMap<QDate, QStringList> perDag;
        for (const auto& rij : rijen)
            for (const auto& dag : rij) {
                QStringList ids;
                for (const Activiteit& a : dag.activiteiten)
                    ids.append(a.id);
                perDag[week.dag(dag.dag)] = ids;
                QCOMPARE(dag.binnenDeMaand, week.dag(dag.dag).month() == 9);
            }
        // QMap sorts its keys, so this is the grid's first day; the stay's own first day, Sunday
        // 30 August, falls before it.
        QCOMPARE(perDag.firstKey(), QDate(2026, 8, 31));
        QCOMPARE(perDag[QDate(2026, 8, 31)], (QStringList{u"kamp"_s, u"les"_s}));
        // The day on which a stay ends still counts as busy; the day after does not.
        QCOMPARE(perDag[QDate(2026, 9, 2)], QStringList{u"kamp"_s});
        QCOMPARE(perDag[QDate(2026, 9, 3)], QStringList{});
    }
};

QTEST_GUILESS_MAIN(ActiviteitenmaandModelTest)
#include "ActiviteitenmaandModelTest.moc"
