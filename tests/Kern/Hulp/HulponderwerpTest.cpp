/*
 * Pins the raw names of topics and settings pages, which must convert back to the same value and
 * be refused when they differ in any way. Each topic goes from value to name and back, while the
 * pages are checked by example. One table of foreign names is put to both conversions.
 */
#include "Kern/Hulp/Hulponderwerp.h"
#include "Kern/Hulp/Hulpinstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Topics and settings pages are named by their raw values in stored cards and destinations.
class HulponderwerpTest : public QObject {
    Q_OBJECT

private slots:
    void onderwerpen() {
        const QList<Hulponderwerp> alle = Hulponderwerpen::alle();
        QCOMPARE(alle.size(), 9);
        QCOMPARE(alle.first(), Hulponderwerp::beginnen);
        QCOMPARE(alle.last(), Hulponderwerp::account);
        for (const Hulponderwerp onderwerp : alle) {
            // An unknown name gives an empty optional, so a topic missing from the conversion
            // shows as a plain mismatch.
            QCOMPARE(Hulponderwerpen::uitRuw(Hulponderwerpen::ruw(onderwerp)), std::optional(onderwerp));
            QVERIFY(!Hulponderwerpen::titel(onderwerp).isEmpty());
            QVERIFY(!Hulponderwerpen::symbool(onderwerp).isEmpty());
        }
        QCOMPARE(Hulponderwerpen::ruw(Hulponderwerp::instellingen), u"instellingen"_s);
        QCOMPARE(Hulponderwerpen::titel(Hulponderwerp::account), u"Mijn account"_s);
    }

    void vreemdeNamen_data() {
        QTest::addColumn<QString>("ruw");
        QTest::newRow("hoofdletter") << u"Beginnen"_s;
        QTest::newRow("titel in plaats van naam") << u"Aan de slag"_s;
        // An empty name must be refused too, not turned into some first or default value.
        QTest::newRow("leeg") << QString();
    }

    void vreemdeNamen() {
        QFETCH(QString, ruw);
        QCOMPARE(Hulponderwerpen::uitRuw(ruw), std::optional<Hulponderwerp>());
        QCOMPARE(Hulpinstellingen::uitRuw(ruw), std::optional<Hulpinstelling>());
    }

    void instellingen() {
        QCOMPARE(Hulpinstellingen::ruw(Hulpinstelling::mijnAccount), u"mijnAccount"_s);
        QCOMPARE(Hulpinstellingen::uitRuw(u"ouderportaal"), std::optional(Hulpinstelling::ouderportaal));
        // The raw name has no space and a capital in the middle, so this form does not convert.
        QCOMPARE(Hulpinstellingen::uitRuw(u"Mijn account"), std::optional<Hulpinstelling>());
    }
};

QTEST_GUILESS_MAIN(HulponderwerpTest)
#include "HulponderwerpTest.moc"
