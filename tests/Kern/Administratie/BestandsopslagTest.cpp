// The do-nothing file store and what every file store gets from the interface, and the rules of the
// stored drawing and staff lines.
#include "Wachten.h"

#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Materiaal/Notenbalk.h"
#include "Kern/Materiaal/Tekening.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Remembers the last upload it was handed.
class Opnemer : public GeenBestandsopslag {
public:
    using Bestandsopslag::laadOp;

    // These keep what the last upload was given, so a test can see what the interface passed on.
    QString pad;
    QString inhoudstype;
    // Starts as true, so that a false afterwards proves that the upload arrived here without a
    // progress callback.
    bool metVoortgang = true;

    // Declaring this form hides the other laadOp forms of the base; the using line above brings
    // them back, and the call with three arguments below needs it. There is nothing to wait for,
    // so the task ends at once.
    QCoro::Task<> laadOp(QByteArray, QString p, QString type, Voortgang voortgang) override {
        pad = p;
        inhoudstype = type;
        metVoortgang = bool(voortgang);
        co_return;
    }
};

} // namespace

// The path rows are worked out while the data is built; the slot itself just compares two strings.
class BestandsopslagTest : public QObject {
    Q_OBJECT

private slots:
    void paden_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("verwacht");
        const GeenBestandsopslag o;
        QTest::newRow("foto") << o.fotopad(u"p"_s, u"f"_s) << u"fotos/p/f.jpg"_s;
        // Empty parts are not refused: the slashes and the extension remain.
        QTest::newRow("foto zonder delen") << o.fotopad({}, {}) << u"fotos//.jpg"_s;
        QTest::newRow("jaarplan") << o.jaarplanbijlagepad(u"a"_s, u"b"_s, u"pdf"_s)
                                  << u"jaarplannen/a/b.pdf"_s;
        QTest::newRow("programma") << o.programmabijlagepad(u"a"_s, u"b"_s, u"png"_s)
                                   << u"toonprogrammas/a/b.png"_s;
        // The parts go in unchanged, separators and all.
        QTest::newRow("onbewerkt") << o.fotopad(u" a/b "_s, u"c"_s) << u"fotos/ a/b /c.jpg"_s;
        // The path of the drawing is empty in this store, as a row below shows, and its image
        // comes out as the bare extension.
        QTest::newRow("tekeningbeeld") << o.tekeningbeeldpad(u"a"_s, u"b"_s) << u".png"_s;
        // From here on the do-nothing store gives an empty path, whatever the parts and with or
        // without an extension.
        QTest::newRow("partituur") << o.partituurpad(u"w"_s, u"b"_s, u"pdf"_s) << QString();
        QTest::newRow("partituur zonder extensie") << o.partituurpad(u"w"_s, u"b"_s) << QString();
        QTest::newRow("tekening") << o.tekeningpad(u"a"_s, u"b"_s) << QString();
        QTest::newRow("bijlage") << o.bijlagepad(u"a"_s, u"b"_s, u"jpg"_s) << QString();
        QTest::newRow("opname") << o.opnamepad(u"a"_s, u"b"_s) << QString();
    }
    void paden() {
        QFETCH(QString, pad);
        QFETCH(QString, verwacht);
        QCOMPARE(pad, verwacht);
    }

    void overdrachtenLukkenZonderIetsTeBewaren() {
        GeenBestandsopslag o;
        bool gemeld = false;
        // The upload ends without an error and without reporting progress, so a caller can't count
        // on a first or last call of the callback.
        wacht(o.laadOp("inhoud", u"fotos/p/f.jpg"_s, u"image/jpeg"_s, [&](double) { gemeld = true; }));
        QVERIFY(!gemeld);
        // Fetching gives empty data instead of an error, even for the path just uploaded; deleting
        // it succeeds as well.
        QCOMPARE(wacht(o.haalOp(u"fotos/p/f.jpg"_s)), QByteArray());
        wacht(o.wis(u"fotos/p/f.jpg"_s));
    }

    void partituurGaatAlsPdf() {
        Opnemer o;
        // This call names no content type; the interface fills in the one for PDF and passes the
        // path on unchanged to the laadOp overridden above.
        wacht(o.laadPartituurOp("%PDF", u"werken/w/b.pdf"_s));
        QCOMPARE(o.inhoudstype, u"application/pdf"_s);
        QCOMPARE(o.pad, u"werken/w/b.pdf"_s);
        QVERIFY(!o.metVoortgang);
        // The form without a callback also ends up in the override, with the type as given.
        wacht(o.laadOp("x", u"p"_s, u"audio/mp4"_s));
        QCOMPARE(o.inhoudstype, u"audio/mp4"_s);
    }

    // The result covers the canvas of 1366 by 920 and the content with a margin around it. The
    // rows bear out 44 at the sides and 52 above and below.
    void beeldgrenzenVanEenTekening_data() {
        QTest::addColumn<QRectF>("inhoud");
        QTest::addColumn<QRectF>("verwacht");
        // Without content no margin is added either, or the area would start at -44, -52.
        QTest::newRow("leeg") << QRectF() << QRectF(0, 0, 1366, 920);
        QTest::newRow("binnen het doek") << QRectF(100, 100, 100, 100) << QRectF(0, 0, 1366, 920);
        // 10 - 44 = -34 and 10 - 52 = -42. The right and bottom edges stay those of the canvas, so
        // the size is 1366 + 34 = 1400 by 920 + 42 = 962.
        QTest::newRow("marge steekt uit") << QRectF(10, 10, 100, 100) << QRectF(-34, -42, 1400, 962);
        // To the right 1300 + 200 + 44 = 1544, and below 900 + 100 + 52 = 1052; the top left
        // corner stays at 0, 0.
        QTest::newRow("voorbij het doek") << QRectF(1300, 900, 200, 100) << QRectF(0, 0, 1544, 1052);
    }
    void beeldgrenzenVanEenTekening() {
        QFETCH(QRectF, inhoud);
        QFETCH(QRectF, verwacht);
        QCOMPARE(Tekening::beeldgrenzen(inhoud), verwacht);
    }

    void notenbalklijnen_data() {
        QTest::addColumn<double>("van");
        QTest::addColumn<double>("tot");
        QTest::addColumn<QList<double>>("verwacht");
        // Lines of a staff are 11 apart. The fifth, at 102, lies beyond 100 and is left out, so a
        // staff can be returned in part.
        QTest::newRow("eerste balk") << 0.0 << 100.0 << QList<double>{58, 69, 80, 91};
        QTest::newRow("tweede balk") << 150.0 << 200.0 << QList<double>{154, 165, 176, 187, 198};
        // Takes the last line of the first staff and the first of the second; the gap of 52
        // between them gives no lines.
        QTest::newRow("over twee balken") << 95.0 << 160.0 << QList<double>{102, 154};
        QTest::newRow("leeg bereik") << 100.0 << 100.0 << QList<double>{};
        // A range that runs backwards gives an empty list, like an empty one; the ends are not
        // swapped.
        QTest::newRow("omgekeerd") << 200.0 << 100.0 << QList<double>{};
    }
    void notenbalklijnen() {
        QFETCH(double, van);
        QFETCH(double, tot);
        QFETCH(QList<double>, verwacht);
        QCOMPARE(Notenbalk::lijnhoogtes(van, tot), verwacht);
    }
};

// No window is needed: the drawing and staff rules tested here are plain calculations.
QTEST_GUILESS_MAIN(BestandsopslagTest)
#include "BestandsopslagTest.moc"
