// A stored file shown as a small card and on the enlarged sheet: the preview's size and decoding
// limits, one fetch per card file, the wheel that stays when nothing can be drawn, the sheet's fixed
// height, and fetches that end after their widget is gone. With pictures of both.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Bijlagen/Bijlagebladmodel.h"
#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

// Fetches wait until the test lets them through, when asked to.
class Haalopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    bool traag = false;
    QList<std::coroutine_handle<>> wachtend;
    struct Wacht {
        Haalopslag* opslag;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { opslag->wachtend.append(h); }
        void await_resume() const noexcept {}
    };
    void laatDoor() {
        QTimer::singleShot(0, [h = wachtend.takeFirst()] { h.resume(); });
        QCoreApplication::processEvents();
    }
    QCoro::Task<QByteArray> haalOp(QString p) override {
        if (traag)
            co_await Wacht{this};
        QCoro::Task<QByteArray> halen = Nepbestandsopslag::haalOp(std::move(p));
        co_return co_await std::move(halen);
    }
    qsizetype ophalingen() const { return g->log.filter(u"haalOp "_s).size(); }
};

// A picture with something to see: a warm gradient and a staff of five lines.
QImage prent(int breedte, int hoogte, QImage::Format formaat = QImage::Format_RGB32) {
    QImage beeld(breedte, hoogte, formaat);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    QLinearGradient verloop(0, 0, breedte, hoogte);
    verloop.setColorAt(0, QColor(0xF1E8D6));
    verloop.setColorAt(1, QColor(0xB8683A));
    p.fillRect(beeld.rect(), verloop);
    p.setPen(QPen(QColor(0x3A3833), std::max(1, hoogte / 100)));
    for (int i = 0; i < 5; ++i) {
        const int y = hoogte / 3 + i * hoogte / 15;
        p.drawLine(breedte / 10, y, breedte * 9 / 10, y);
    }
    return beeld;
}

QByteArray gecodeerd(const QImage& beeld, const char* formaat,
                     QImageIOHandler::Transformations draai = QImageIOHandler::TransformationNone) {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, formaat);
    schrijver.setTransformation(draai);
    schrijver.write(beeld);
    return uit;
}

QByteArray pdf() {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter schrijver(&buffer);
    schrijver.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&schrijver);
    p.fillRect(QRect(0, 0, 2000, 2000), Qt::black);
    p.end();
    return uit;
}

quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// One PNG chunk: length, type and data, checksum.
QByteArray brok(const QByteArray& soort, const QByteArray& inhoud) {
    char getal[4];
    qToBigEndian(quint32(inhoud.size()), getal);
    QByteArray uit(getal, 4);
    qToBigEndian(crc32(soort + inhoud), getal);
    return uit + soort + inhoud + QByteArray(getal, 4);
}

// A PNG whose header claims 60000 × 60000 pixels, 14 GB when decoded, over a few bytes of data.
QByteArray reuzenpng() {
    char maat[4];
    qToBigEndian(quint32(60000), maat);
    const QByteArray kop = QByteArray(maat, 4) + QByteArray(maat, 4) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + brok("IHDR", kop) +
           brok("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + brok("IEND", {});
}

Les::Bijlage bijlage(const QString& id, const QString& soort = u"image/png"_s) {
    return Les::Bijlage{id, u"Toonladder in C"_s, soort, dagInBrussel(2025, 10, 1), std::nullopt};
}

struct Opzet {
    Opstelling o;
    std::shared_ptr<Haalopslag> opslag = std::make_shared<Haalopslag>(o.g);
    Administratie* a = nullptr;

    Opzet() {
        o.bestanden = opslag;
        a = &o.maak();
        zetVoorbeeld(*a);
    }
    void leg(const QString& id, const QByteArray& data, const QString& extensie = u"png"_s) {
        opslag->bestanden.insert(opslag->bijlagepad(u"L1"_s, id, extensie), data);
    }
};

// Generous: the picture is decoded on a worker thread, which a loaded machine may start late.
bool wachtOpBeeld(Bijlagekaart& kaart) {
    QSignalSpy spion(&kaart, &Bijlagekaart::beeldGewijzigd);
    return !kaart.beeld().isNull() || spion.wait(20000);
}

bool wachtOpBeeld(Bijlageblad& blad) {
    QSignalSpy spion(&blad, &Bijlageblad::beeldGewijzigd);
    return !blad.beeld().isNull() || spion.wait(20000);
}

QImage voorbeeld(const QByteArray& data, double px) {
    return Bijlagebeeld::maakMiniatuur(data, px).result();
}

} // namespace

class BijlagekaartTest : public QObject {
    Q_OBJECT

private slots:
    void miniatuur_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<double>("px");
        QTest::addColumn<QSize>("maat");
        QTest::newRow("foto naar 90 pixels") << gecodeerd(prent(4000, 3000), "png") << 90.0 << QSize(90, 67);
        QTest::newRow("jpeg naar 90 pixels") << gecodeerd(prent(4000, 3000), "jpeg") << 90.0 << QSize(90, 67);
        QTest::newRow("nooit vergroot") << gecodeerd(prent(40, 30), "png") << 90.0 << QSize(40, 30);
        QTest::newRow("kaart van niets: 1 pixel") << gecodeerd(prent(40, 30), "png") << 0.0 << QSize(1, 1);
        QTest::newRow("breuk naar boven") << gecodeerd(prent(400, 400), "png") << 89.2 << QSize(90, 90);
        QTest::newRow("rechtop gezet")
            << gecodeerd(prent(400, 200), "jpeg", QImageIOHandler::TransformationRotate90) << 90.0
            << QSize(45, 90);
        QTest::newRow("geen beeld") << QByteArray("Do re mi") << 90.0 << QSize();
        QTest::newRow("geluid") << QByteArray(4000, '\0') << 90.0 << QSize();
        QTest::newRow("te groot om te lezen") << reuzenpng() << 90.0 << QSize();
    }

    void miniatuur() {
        QFETCH(QByteArray, data);
        QFETCH(double, px);
        QFETCH(QSize, maat);
        const QImage beeld = voorbeeld(data, px);
        if (maat.isValid())
            QCOMPARE(beeld.size(), maat);
        else
            QVERIFY(beeld.isNull());
    }

    // A PDF gives its first page, within the size asked.
    void pdfMiniatuur() {
        const QImage beeld = voorbeeld(pdf(), 90);
        QVERIFY(!beeld.isNull());
        QCOMPARE(std::max(beeld.width(), beeld.height()), 90);
        QVERIFY(beeld.width() < beeld.height());
    }

    // The same file is fetched once, also when the card is shown again; another file again.
    void kaartHaaltEenKeerPerBijlage() {
        Opzet z;
        z.leg(u"B1"_s, gecodeerd(prent(4000, 3000), "png"));
        z.leg(u"B2"_s, gecodeerd(prent(300, 600), "png"));
        Bijlagekaart kaart(*z.a, u"L1"_s, bijlage(u"B1"_s), QSize(30, 30));
        QVERIFY(kaart.beeld().isNull());
        kaart.show();
        QVERIFY(wachtOpBeeld(kaart));
        QCOMPARE(kaart.beeld().size(), QSize(90, 67));
        QVERIFY(kaart.draaiwiel()->isHidden());
        kaart.hide();
        kaart.show();
        Les::Bijlage hernoemd = bijlage(u"B1"_s);
        hernoemd.naam = u"Andere naam"_s;
        kaart.zetBijlage(hernoemd);
        QCoreApplication::processEvents();
        QCOMPARE(z.opslag->ophalingen(), 1);
        QCOMPARE(kaart.beeld().size(), QSize(90, 67));

        // The old picture goes at once; on a busy machine the worker may have made the new one before
        // the card asks for it, and then it shows straight away.
        kaart.zetBijlage(bijlage(u"B2"_s));
        QVERIFY(kaart.beeld().isNull() || kaart.beeld().size() == QSize(45, 90));
        QVERIFY(wachtOpBeeld(kaart));
        QCOMPARE(z.opslag->ophalingen(), 2);
        QCOMPARE(kaart.beeld().size(), QSize(45, 90));
    }

    // A file that cannot be fetched or drawn keeps the wheel, and is not asked for again while the
    // card keeps it.
    void kaartZonderBeeld_data() {
        QTest::addColumn<bool>("opgeslagen");
        QTest::addColumn<QString>("soort");
        QTest::newRow("ophalen mislukt") << false << u"image/png"_s;
        QTest::newRow("geluid") << true << u"audio/mp4"_s;
    }

    void kaartZonderBeeld() {
        QFETCH(bool, opgeslagen);
        QFETCH(QString, soort);
        Opzet z;
        if (opgeslagen)
            z.leg(u"B1"_s, QByteArray(4000, '\0'), u"m4a"_s);
        Bijlagekaart kaart(*z.a, u"L1"_s, bijlage(u"B1"_s, soort), QSize(30, 30));
        kaart.show();
        QSignalSpy spion(&kaart, &Bijlagekaart::beeldGewijzigd);
        QVERIFY(!spion.wait(300));
        QVERIFY(kaart.beeld().isNull());
        QVERIFY(kaart.draaiwiel()->isVisible());
        kaart.hide();
        kaart.show();
        QCoreApplication::processEvents();
        QCOMPARE(z.opslag->ophalingen(), 1);
    }

    // A card or sheet gone before its file came touches nothing when it comes.
    void weggedaanVoorHetBestandKwam() {
        Opzet z;
        z.leg(u"B1"_s, gecodeerd(prent(400, 300), "png"));
        z.opslag->traag = true;
        auto kaart = std::make_unique<Bijlagekaart>(*z.a, u"L1"_s, bijlage(u"B1"_s), QSize(30, 30));
        kaart->show();
        auto blad = std::make_unique<Bijlageblad>(*z.a, u"L1"_s, bijlage(u"B1"_s));
        blad->show();
        QCOMPARE(z.opslag->wachtend.size(), 2);
        kaart.reset();
        blad.reset();
        z.opslag->laatDoor();
        z.opslag->laatDoor();
        QCoreApplication::processEvents();
        QCOMPARE(z.opslag->ophalingen(), 2);
    }

    void bladhoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("hoogte");
        QTest::newRow("laag venster") << std::optional(300) << 420;
        QTest::newRow("ertussen") << std::optional(600) << 600;
        QTest::newRow("hoog venster") << std::optional(1000) << 720;
        QTest::newRow("geen venster") << std::optional<int>() << 720;
    }

    void bladhoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, hoogte);
        QCOMPARE(Bijlagebladmodel::hoogte(beschikbaar), hoogte);
    }

    // Every showing fetches; the picture is shown whole; Return closes the sheet.
    void bladHaaltBijElkeOpening() {
        Opzet z;
        z.leg(u"B1"_s, gecodeerd(prent(4000, 3000), "png"));
        Bijlageblad blad(*z.a, u"L1"_s, bijlage(u"B1"_s));
        QCOMPARE(blad.size(), QSize(760, 720));
        blad.show();
        QVERIFY(wachtOpBeeld(blad));
        QCOMPARE(blad.beeld().size(), QSize(Bijlageblad::grootsteBeeld, 1140));
        QVERIFY(blad.draaiwiel()->isHidden());
        QTest::keyClick(&blad, Qt::Key_Return);
        QVERIFY(!blad.isVisible());
        QCOMPARE(blad.result(), int(QDialog::Accepted));
        blad.show();
        QCoreApplication::processEvents();
        QTRY_COMPARE(z.opslag->ophalingen(), 2);
        QCOMPARE(blad.size(), QSize(760, 720));
    }

    // While the file is still on its way, and when it is no picture, the wheel turns and Return closes.
    void bladZonderBeeld() {
        Opzet z;
        z.leg(u"B1"_s, QByteArray("Do re mi"));
        z.opslag->traag = true;
        Bijlageblad blad(*z.a, u"L1"_s, bijlage(u"B1"_s));
        blad.show();
        QVERIFY(blad.draaiwiel()->isVisible());
        z.opslag->laatDoor();
        QSignalSpy spion(&blad, &Bijlageblad::beeldGewijzigd);
        QVERIFY(!spion.wait(300));
        QVERIFY(blad.draaiwiel()->isVisible());
        QTest::keyClick(&blad, Qt::Key_Return);
        QVERIFY(!blad.isVisible());
    }

    // Pictures: cards in a row, one still loading; the sheet over a window of 1440 × 900 and over
    // one that leaves it its least height.
    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("only with PALVARO_AFDRUKMAP");
        Opzet z;
        z.leg(u"B1"_s, gecodeerd(prent(4000, 3000), "jpeg"));
        z.leg(u"B2"_s, gecodeerd(prent(600, 900), "png"));
        QWidget rij;
        auto* lagen = new QHBoxLayout(&rij);
        auto* kaart = new Bijlagekaart(*z.a, u"L1"_s, bijlage(u"B1"_s), QSize(30, 30));
        auto* groot = new Bijlagekaart(*z.a, u"L1"_s, bijlage(u"B2"_s), QSize(80, 80));
        auto* laden = new Bijlagekaart(*z.a, u"L1"_s, bijlage(u"B9"_s), QSize(30, 30));
        lagen->addWidget(kaart);
        lagen->addWidget(groot);
        lagen->addWidget(laden);
        rij.show();
        QVERIFY(wachtOpBeeld(*kaart));
        QVERIFY(wachtOpBeeld(*groot));
        afdruk(rij, u"bijlagekaarten"_s);

        for (const auto& [naam, hoogte] :
             {std::pair(u"bijlageblad-1440x900"_s, 900), std::pair(u"bijlageblad-laagste"_s, 400)}) {
            QWidget venster;
            venster.resize(1440, hoogte);
            venster.show();
            venster.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&venster));
            Bijlageblad blad(*z.a, u"L1"_s, bijlage(u"B1"_s), &venster);
            blad.open();
            QVERIFY(wachtOpBeeld(blad));
            QCoreApplication::processEvents();
            afdruk(blad, naam);
        }
    }
};

QTEST_MAIN(BijlagekaartTest)
#include "BijlagekaartTest.moc"
