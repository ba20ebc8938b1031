/*
 * Checks the id and the equality of a missing lesson, made from either a group hour or an
 * enrolment plus a moment. The id is the key of that source followed by the calendar day in
 * Brussels, so the time zone can change it. The rows carry ready-made ids and the test compares
 * them as text; equality, hash and the absent group hour are checked apart.
 */
#include "Kern/Lessen/OntbrekendeLes.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// A missing lesson is known by the id its lesson will get.
class OntbrekendeLesTest : public QObject {
    Q_OBJECT

    static QDateTime inBrussel(int j, int m, int d, int u = 0) {
        return QDateTime(QDate(j, m, d), QTime(u, 0), QTimeZone("Europe/Brussels"));
    }

private slots:
    void ontbrekendeLesId_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("verwacht");
        // Only the ids are filled in: the id of the missing lesson uses nothing else of the hour
        // or the enrolment.
        Lesuur g1;
        g1.id = u"g1"_s;
        Inschrijving e7;
        e7.id = u"e7"_s;
        QTest::newRow("groepsles") << OntbrekendeLes(g1, inBrussel(2024, 9, 3)).id()
                                   << u"groep-g1_20240903"_s;
        QTest::newRow("inschrijving") << OntbrekendeLes(e7, inBrussel(2025, 3, 1)).id() << u"e7_20250301"_s;
        // 23:30 UTC on 28 February is already 1 March in Brussels.
        QTest::newRow("dag in Brussel")
            << OntbrekendeLes(e7, QDateTime(QDate(2025, 2, 28), QTime(23, 30), QTimeZone::utc())).id()
            << u"e7_20250301"_s;
    }

    void ontbrekendeLesId() {
        QFETCH(QString, id);
        QFETCH(QString, verwacht);
        QCOMPARE(id, verwacht);
    }

    void ontbrekendeLesGelijkheid() {
        Inschrijving e7;
        e7.id = u"e7"_s;
        const OntbrekendeLes a(e7, inBrussel(2025, 3, 1));
        const OntbrekendeLes b(e7, inBrussel(2025, 3, 1));
        const OntbrekendeLes c(e7, inBrussel(2025, 3, 8));
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(!(a == c));
        QVERIFY(a.id() != c.id());
        QVERIFY(!a.groepsuur().has_value());
    }
};

QTEST_GUILESS_MAIN(OntbrekendeLesTest)
#include "OntbrekendeLesTest.moc"
