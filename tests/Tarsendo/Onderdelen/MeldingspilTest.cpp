#include "Tarsendo/Onderdelen/Meldingspil.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class MeldingspilTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    // The content sits 14 by 9 inside the capsule, the capsule inside the glow's room, and the pill
    // keeps its ideal size however much room it is offered.
    void ruimteEnIdealeMaat() {
        QWidget ouder;
        auto* lagen = new QHBoxLayout(&ouder);
        auto* pil = new Meldingspil;
        auto* tekst = new QLabel(u"Overgenomen"_s);
        pil->rij()->addWidget(tekst);
        lagen->addWidget(pil);
        ouder.resize(900, 300);
        ouder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ouder));
        QCOMPARE(pil->size(), pil->sizeHint());
        const QRectF capsule = pil->capsulevak();
        const QRect inhoud = tekst->geometry();
        QCOMPARE(inhoud.left() - capsule.left(), 14.0);
        QCOMPARE(capsule.right() - (inhoud.right() + 1), 14.0);
        QCOMPARE(inhoud.top() - capsule.top(), 9.0);
        QCOMPARE(capsule.bottom() - (inhoud.bottom() + 1), 9.0);
        QCOMPARE(capsule.left(), qreal(Meldingspil::gloedruimte));
        QVERIFY(pil->opCapsule(capsule.center()));
        QVERIFY(!pil->opCapsule(QPointF(1, 1)));
    }

    // Just outside the capsule the glow is green and fades outwards; inside, the fill is the
    // window's colour of the appearance, so text stays readable in both.
    void gloedEnVulling_data() {
        QTest::addColumn<bool>("donker");
        QTest::newRow("licht") << false;
        QTest::newRow("donker") << true;
    }
    void gloedEnVulling() {
        QFETCH(bool, donker);
        QApplication::setPalette(Palet::applicatiepalet(donker));
        Meldingspil pil;
        pil.rij()->addWidget(new QLabel(u"Overgenomen"_s));
        pil.adjustSize();
        QImage beeld(pil.size(), QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Palet::achtergrond());
        pil.render(&beeld);
        const QColor achter = Palet::achtergrond();
        const int midden = pil.height() / 2;
        const int rand = int(pil.capsulevak().left());
        const QColor dichtbij = beeld.pixelColor(rand - 2, midden);
        const QColor ver = beeld.pixelColor(rand - 8, midden);
        // Greener than the background: more green than red, and more so close by.
        QVERIFY2(dichtbij.green() - dichtbij.red() > achter.green() - achter.red() + 20,
                 qPrintable(dichtbij.name()));
        QVERIFY(dichtbij.green() - dichtbij.red() > ver.green() - ver.red());
        const QColor binnen = beeld.pixelColor(pil.width() / 2, Meldingspil::gloedruimte + 3);
        QCOMPARE(binnen.lightness() > 128, !donker);
        QVERIFY2(qAbs(binnen.green() - binnen.red()) < 12, qPrintable(binnen.name()));
    }
};

QTEST_MAIN(MeldingspilTest)
#include "MeldingspilTest.moc"
