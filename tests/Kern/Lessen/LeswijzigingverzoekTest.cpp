// The ids by which the lesson-change sheets are shown: the same request keeps its sheet, another one
// replaces it.
#include "Kern/Lessen/Leswijzigingverzoek.h"
#include "Kern/Lessen/Verplaatsverzoek.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Tuesday 14 October 2025, 00:00 in Brussels: 1760392800 seconds since 1970.
const QDateTime dinsdag(QDate(2025, 10, 14), QTime(0, 0), QTimeZone("Europe/Brussels"));

} // namespace

class LeswijzigingverzoekTest : public QObject {
    Q_OBJECT

private slots:
    // The ids are made while the rows are built, so `ids` itself merely compares two texts.
    void ids_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("verwacht");
        const Lesmoment uur{u"u7"_s, dinsdag, std::nullopt};
        QTest::newRow("dag") << Leswijzigingverzoek::verplaatsDag(dinsdag).id() << u"dag-1760392800.0"_s;
        // Fractions of a second stay in the id, and whole seconds get ".0".
        QTest::newRow("kwart seconde")
            << Leswijzigingverzoek::verplaatsDag(dinsdag.addMSecs(250)).id() << u"dag-1760392800.25"_s;
        // The hour is not cut back to the start of the day: 1760392800 + 9 × 3600 = 1760425200.
        // Two times on one day thus give two ids.
        QTest::newRow("met een uur van de dag")
            << Leswijzigingverzoek::verplaatsDag(dinsdag.addSecs(9 * 3600)).id() << u"dag-1760425200.0"_s;
        QTest::newRow("voor 1970")
            << Leswijzigingverzoek::verplaatsDag(QDateTime::fromSecsSinceEpoch(-1, Qt::UTC)).id()
            << u"dag--1.0"_s;
        // Without a moment the id still ends in its dash, with nothing behind it.
        QTest::newRow("hele dag afwezig")
            << Leswijzigingverzoek::afwezig(dinsdag).id() << u"afwezig-1760392800.0-"_s;
        QTest::newRow("een lesuur afwezig")
            << Leswijzigingverzoek::afwezig(dinsdag, uur).id() << u"afwezig-1760392800.0-u7|1760392800"_s;
        // The moment's part of the id counts whole seconds and drops the 900 milliseconds, without
        // rounding up to 1760392801.
        QTest::newRow("een lesuur, moment van een leerling")
            << Leswijzigingverzoek::afwezig(dinsdag, Lesmoment{u"u7"_s, dinsdag.addMSecs(900), u"i1"_s}).id()
            << u"afwezig-1760392800.0-u7|1760392800|i1"_s;
        QTest::newRow("les verplaatsen") << Verplaatsverzoek{uur, std::nullopt}.id() << u"u7|1760392800"_s;
        // The enrolment follows the moment's id directly, without the bar that a pupil's own
        // moment has.
        QTest::newRow("les van een leerling verplaatsen")
            << Verplaatsverzoek{uur, u"i1"_s}.id() << u"u7|1760392800i1"_s;
    }
    void ids() {
        QFETCH(QString, id);
        QFETCH(QString, verwacht);
        QCOMPARE(id, verwacht);
    }
};

QTEST_GUILESS_MAIN(LeswijzigingverzoekTest)
#include "LeswijzigingverzoekTest.moc"
