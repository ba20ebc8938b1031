#include "../Afdruk.h"

#include "Tarsendo/Leerlingen/Leerlinglijstrij.h"
#include "Tarsendo/Onderdelen/Letters.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

namespace {

// Pixels of clear colour: an emoji is drawn in its own colours, a missing glyph as a box in the ink.
int kleurpixels(const QImage& beeld) {
    int aantal = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor kleur = beeld.pixelColor(x, y);
            if (kleur.hsvSaturation() > 120 && kleur.value() > 80)
                ++aantal;
        }
    return aantal;
}

} // namespace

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

    // A name with an emoji, in a pupil row: the emoji in colour from the emoji font, not a box.
    void emojiInEenNaam() {
        Leerling leerling;
        leerling.id = u"L1"_s;
        leerling.voornaam = u"Emma 🎻"_s;
        leerling.familienaam = u"Peeters"_s;
        Rijteksten::Inhoud inhoud;
        inhoud.naam = u"Emma 🎻 Peeters"_s;
        inhoud.ondertitel = u"Viool · 2de graad"_s;
        Leerlinglijstrij rij(nullptr);
        rij.zet(leerling, inhoud);
        rij.resize(rij.sizeHint());
        const QImage metEmoji = rij.grab().toImage();
        afdruk(rij, u"emoji-in-naam"_s);
        inhoud.naam = u"Emma Peeters"_s;
        rij.zet(leerling, inhoud);
        const QImage zonderEmoji = rij.grab().toImage();
        // The avatar has its own colour; the emoji adds many pixels of colour to the name.
        QVERIFY2(kleurpixels(metEmoji) > kleurpixels(zonderEmoji) + 20,
                 qPrintable(u"%1 / %2"_s.arg(kleurpixels(metEmoji)).arg(kleurpixels(zonderEmoji))));
    }
};

QTEST_MAIN(LettersTest)
#include "LettersTest.moc"
