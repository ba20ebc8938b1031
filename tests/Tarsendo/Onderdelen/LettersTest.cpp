#include "Tarsendo/Onderdelen/Letters.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

class LettersTest : public QObject {
    Q_OBJECT

private slots:
    // Captions, codes and counts stay in the interface family and still line up their digits.
    void cijfersInDeInterfaceletter_data() {
        QTest::addColumn<QFont>("letters");
        QTest::newRow("bijschrift") << Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
        QTest::newRow("kleine kapitalen") << Letters::kleineKapitalen(0.9);
        QTest::newRow("vet klein") << Letters::stijl(Letters::Stijl::caption2, QFont::Bold, true);
        QTest::newRow("titel") << Letters::stijl(Letters::Stijl::title3, QFont::DemiBold, true);
    }
    void cijfersInDeInterfaceletter() {
        QFETCH(QFont, letters);
        const QFontInfo info(letters);
        QVERIFY2(!info.fixedPitch(), qPrintable(info.family()));
        QCOMPARE(info.family(), QFontInfo(Letters::body()).family());
        const QFontMetricsF maat(letters);
        const qreal breedte = maat.horizontalAdvance(u"0"_s);
        for (const QChar cijfer : u"123456789"_s)
            QCOMPARE(maat.horizontalAdvance(QString(cijfer)), breedte);
        QCOMPARE(maat.horizontalAdvance(u"1111"_s), maat.horizontalAdvance(u"8888"_s));
    }
};

QTEST_MAIN(LettersTest)
#include "LettersTest.moc"
