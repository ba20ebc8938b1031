// A drawing's picture: its size and origin against the sheet and the margins, where the staff lines
// run, the white sheet, the marker and the pen at known pixels, strokes far out scaled into a bounded
// picture, and the PNG of a stored drawing.
#include "../Kern/Nepbestandsopslag.h"
#include "../Kern/Opstelling.h"
#include "Geheugengrens.h"
#include "Wachten.h"

#include "Kern/Materiaal/Tekening.h"
#include "Kern/Materiaal/Tekenomzetter.h"
#include "Tekenen/MaakTekeningPng.h"
#include "Tekenen/Tekenen.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray tekeningdata(const QList<Tekenstreken::Streek>& streken) {
    return *Tekenen::tekening(streken).data();
}

Tekenstreken::Streek penstreep(QList<QPointF> plekken, double breedte = 4,
                               const QString& kleur = u"#000000FF"_s) {
    Tekenstreken::Streek streek{u"pen"_s, kleur, {}};
    for (const QPointF& p : plekken)
        streek.punten.append({p.x(), p.y(), breedte, 1, 1, 0});
    return streek;
}

// The pixel under a sheet point, for a picture at scale 2 of the area `vlak`.
QColor opBlad(const QImage& beeld, const QRectF& vlak, double x, double y) {
    return beeld.pixelColor(static_cast<int>((x - vlak.left()) * 2), static_cast<int>((y - vlak.top()) * 2));
}

// Whether any pixel of the rows around sheet height y, in that column, is darker than white.
bool lijnOp(const QImage& beeld, const QRectF& vlak, double x, double y) {
    for (int d = -3; d <= 3; ++d)
        if (const double h = y + d / 2.0;
            h >= vlak.top() && h < vlak.bottom() && opBlad(beeld, vlak, x, h).red() < 250)
            return true;
    return false;
}

} // namespace

class TekeningbeeldTest : public QObject {
    Q_OBJECT

private slots:
    void maat_data() {
        QTest::addColumn<QList<QPointF>>("plekken"); // of one pen stroke 4 wide
        QTest::addColumn<QRectF>("vlak");
        QTest::newRow("binnen de marges")
            << QList<QPointF>{{100, 100}, {1200, 800}} << QRectF(0, 0, 1366, 920);
        QTest::newRow("rechts voorbij het blad")
            << QList<QPointF>{{500, 300}, {1500, 300}} << QRectF(0, 0, 1502 + 44, 920);
        QTest::newRow("links tegen de rand")
            << QList<QPointF>{{12, 300}, {600, 300}} << QRectF(-34, 0, 1400, 920);
        QTest::newRow("boven en onder")
            << QList<QPointF>{{700, -100}, {700, 1000}} << QRectF(0, -154, 1366, 1000 + 2 + 52 + 154);
    }

    void maat() {
        QFETCH(QList<QPointF>, plekken);
        QFETCH(QRectF, vlak);
        const QList<Tekenstreken::Streek> streken{penstreep(plekken)};
        QCOMPARE(Tekening::beeldgrenzen(strekengrenzen(streken)), vlak);
        const std::optional<QImage> beeld = tekeningbeeld(tekeningdata(streken), false, 2);
        QVERIFY(beeld);
        QCOMPARE(beeld->size(), (vlak.size() * 2).toSize());
        QCOMPARE(beeld->format(), QImage::Format_ARGB32_Premultiplied);
        // The staff lines run from sheet x 28 to 28 before the picture's right edge, never above 58.
        QVERIFY(lijnOp(*beeld, vlak, 29, 58));
        QVERIFY(!lijnOp(*beeld, vlak, 27, 58));
        QVERIFY(lijnOp(*beeld, vlak, vlak.right() - 29, 58 + 96 + 44));
        QVERIFY(!lijnOp(*beeld, vlak, vlak.right() - 27, 58 + 96 + 44));
        QVERIFY(!lijnOp(*beeld, vlak, 200, 58 + 5.5));
        for (double y = vlak.top() + 1; y < 56; y += 1)
            QVERIFY2(!lijnOp(*beeld, vlak, 200, y), qPrintable(QString::number(y)));
    }

    // On a white sheet only the stroke's own colour: a red stroke leaves the red channel full.
    void witBladZonderGrijs() {
        const QList<Tekenstreken::Streek> streken{
            penstreep({{50, 50}, {900, 700}, {1300, 60}}, 6, u"#FF0000FF"_s)};
        const std::optional<QImage> beeld = tekeningbeeld(tekeningdata(streken), true, 2);
        QVERIFY(beeld);
        bool rood = false;
        for (int y = 0; y < beeld->height(); ++y)
            for (int x = 0; x < beeld->width(); ++x) {
                const QColor c = beeld->pixelColor(x, y);
                QCOMPARE(c.red(), 255);
                rood = rood || c.green() == 0;
            }
        QVERIFY(rood);
    }

    void strekenOpBekendePixels() {
        const QRectF vlak(0, 0, 1366, 920);
        Tekenstreken::Streek stift{
            u"stift"_s, u"#FFD60A80"_s, {{200, 300, 18, 1, 1, 0}, {400, 300, 18, 1, 1, 0.1}}};
        // A pen whose second point is transparent is painted at half opacity.
        Tekenstreken::Streek pen = penstreep({{200, 500}, {400, 500}}, 10);
        pen.punten[1].dekking = 0;
        const Tekenstreken::Streek stip = penstreep({{600, 600}}, 10);
        const std::optional<QImage> beeld = tekeningbeeld(tekeningdata({stift, pen, stip}), true, 2);
        QVERIFY(beeld);

        // The marker at its own half alpha over white, 18 wide.
        const QColor geel = opBlad(*beeld, vlak, 300, 300);
        QCOMPARE(geel.red(), 255);
        QVERIFY(qAbs(geel.green() - 234) <= 2);
        QVERIFY(qAbs(geel.blue() - 132) <= 2);
        QCOMPARE(opBlad(*beeld, vlak, 300, 308), geel);
        QCOMPARE(opBlad(*beeld, vlak, 300, 310.5), QColor(Qt::white));

        const QColor grijs = opBlad(*beeld, vlak, 300, 500);
        QVERIFY(qAbs(grijs.red() - 128) <= 2);
        QCOMPARE(opBlad(*beeld, vlak, 300, 506), QColor(Qt::white));

        // One point is a dot of its width.
        QCOMPARE(opBlad(*beeld, vlak, 600, 600), QColor(Qt::black));
        QCOMPARE(opBlad(*beeld, vlak, 603.5, 600), QColor(Qt::black));
        QCOMPARE(opBlad(*beeld, vlak, 606, 600), QColor(Qt::white));
    }

    // A stroke far out (a damaged or hostile file) gives a picture no side of which is longer than
    // 8,192 pixels, the whole drawing scaled to fit, the far dot still there: not gigabytes, nor a
    // size beyond what an int holds.
    void verreStrekenPassen_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QPointF>("stip"); // where the far dot lands, as a part of the picture's size
        QTest::newRow("x 60.000") << tekeningdata({penstreep({{60'000, 460}}, 400)}) << QPointF(1, 0.5);
        QTest::newRow("x een miljoen") << tekeningdata({penstreep({{1e6, 460}}, 400)}) << QPointF(1, 0.5);
        QTest::newRow("voorbij wat een int houdt")
            << tekeningdata({penstreep({{683, 1e12}}, 400)}) << QPointF(0.5, 1);
        Pentekening vergroot = Tekenen::tekening({penstreep({{1, 1}}, 400)});
        vergroot.streken[0].transform = QTransform::fromScale(1e300, 1e300);
        QTest::newRow("transform naar ver weg") << *vergroot.data() << QPointF(1, 1);
    }

    void verreStrekenPassen() {
        QFETCH(QByteArray, data);
        QFETCH(QPointF, stip);
        if (!Geheugengrens::inKind(320 << 20))
            return;
        const std::optional<QImage> beeld = tekeningbeeld(data, false, 2);
        QVERIFY(beeld);
        QCOMPARE(std::max(beeld->width(), beeld->height()), grootsteBeeldzijde);
        QVERIFY(std::min(beeld->width(), beeld->height()) >= 1);
        // The dot, far wider than the margin around it, reaches to within a few pixels of that edge.
        const QPoint hoek(std::min(int(stip.x() * beeld->width()), beeld->width() - 1),
                          std::min(int(stip.y() * beeld->height()), beeld->height() - 1));
        bool zwart = false;
        for (int dy = -10; dy <= 10; ++dy)
            for (int dx = -10; dx <= 10; ++dx)
                if (const QPoint p = hoek + QPoint(dx, dy); beeld->rect().contains(p))
                    zwart = zwart || beeld->pixelColor(p).red() < 100;
        QVERIFY(zwart);
    }

    void geenBeeld() {
        QCOMPARE(tekeningbeeld(tekeningdata({}), false, 2), std::nullopt);
        QCOMPARE(tekeningbeeld("geen tekening", false, 2), std::nullopt);
        QCOMPARE(tekeningPng(tekeningdata({}), true, 2), std::nullopt);
        // Points that cover nothing show nothing either.
        QCOMPARE(tekeningbeeld(tekeningdata({penstreep({{10, 10}}, 0)}), false, 2), std::nullopt);
    }

    void kleuren() {
        QCOMPARE(tekenkleur(u"#FFD60A80"_s), tekenkleur(u"FFD60A80"_s));
        QCOMPARE(tekenkleur(u"#FFD60A80"_s), QColor(0xFF, 0xD6, 0x0A, 0x80));
        QCOMPARE(tekenkleur(u"#FFD60A8"_s), QColor(Qt::black));
    }

    // The PNG of a stored drawing, on the paper its twin records; nothing for a drawing not there.
    void pngVanBewaardeTekening() {
        Opstelling o;
        auto opslag = std::make_shared<Nepbestandsopslag>(o.g);
        o.bestanden = opslag;
        Administratie& a = o.maak();
        Tekenen::registreer();
        const auto leeg = qScopeGuard([] {
            Tekenomzetter::naarStreken = nullptr;
            Tekenomzetter::naarTekening = nullptr;
        });
        const QByteArray data = tekeningdata({penstreep({{100, 100}, {300, 100}}, 4, u"#FF0000FF"_s)});
        const std::optional<QString> id = wacht(a.bewaarTekening(data, u"L"_s, true));
        QVERIFY(id);
        QCOMPARE(opslag->bestanden.value(opslag->tekeningJsonPad(u"L"_s, *id)),
                 Tekenstreken(1, {penstreep({{100, 100}, {300, 100}}, 4, u"#FF0000FF"_s)}, true).json());

        a.witteBladen.clear(); // as a later start would: the paper comes from the twin
        const std::optional<QByteArray> png = wacht(maakTekeningPng(a, u"L"_s, *id, 2.0));
        QVERIFY(png);
        const QImage beeld = QImage::fromData(*png, "PNG");
        QCOMPARE(beeld.size(), QSize(2732, 1840));
        QCOMPARE(beeld.pixelColor(200 * 2, 100 * 2), QColor(Qt::red));
        QCOMPARE(beeld.pixelColor(500 * 2, 58 * 2), QColor(Qt::white)); // white sheet: no lines

        QCOMPARE(wacht(maakTekeningPng(a, u"L"_s, u"weg"_s, 2.0)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TekeningbeeldTest)
#include "TekeningbeeldTest.moc"
