// The drawing's card: rendered on every showing and on a change of drawing, the old picture kept while
// the next one renders, the wheel for a drawing that shows nothing.
#include "../../Geheugengrens.h"
#include "../../Kern/Opstelling.h"
#include "../../Rekentijd.h"
#include "../../Wachten.h"
#include "../Afdruk.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Kern/Materiaal/Tekening.h"
#include "Kern/Materiaal/Tekenomzetter.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"
#include "Tekenen/MaakTekeningPng.h"
#include "Tekenen/Tekenen.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kaartLes = u"L1_20251013"_s;

// Two strokes across the sheet: a blue pen and the yellow marker.
QByteArray kaarttekening() {
    Tekenstreken::Streek pen{u"pen"_s, u"#0A84FFFF"_s, {}};
    for (int i = 0; i <= 20; ++i)
        pen.punten.append({120.0 + 40 * i, 200 + 80 * std::sin(i / 3.0), 4, 1, 1, i * 0.02});
    Tekenstreken::Streek stift{
        u"stift"_s,
        u"#FFD60A80"_s,
        {{150, 420, 18, 1, 1, 0}, {700, 460, 18, 1, 1, 0.3}, {1150, 430, 18, 1, 1, 0.6}}};
    return *Tekenen::tekening({pen, stift}).data();
}

// Drawing data of one pen stroke of `punten` points written as the file holds them, without the
// drawing model in between: at the bounds that model itself would take what is tested.
QByteArray veelPunten(qsizetype punten, const QByteArray& punt = "[1,1,1,1,1,1,0,0,1]") {
    QByteArray data = R"({"palvaroTekening":1,"streken":[{"inkt":"pen","kleur":[0,0,0,1],)"
                      R"("transform":[1,0,0,0,1,0,0,0,1],"punten":[)";
    data.reserve(data.size() + punten * (punt.size() + 1) + 4);
    for (qsizetype i = 0; i < punten; ++i) {
        if (i > 0)
            data += ',';
        data += punt;
    }
    return data + "]}]}";
}

// A pen stroke zigzagging across the sheet, `punten` points: seconds of painting.
QByteArray zigzag(int punten) {
    Tekenstreken::Streek pen{u"pen"_s, u"#0A84FFFF"_s, {}};
    for (int i = 0; i < punten; ++i)
        pen.punten.append({60.0 + (i * 37) % 1200, 60.0 + (i * 53) % 800, 6, 1, 1, i * 0.01});
    return *Tekenen::tekening({pen}).data();
}

struct Kaartopzet {
    Opstelling o;
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    Administratie* a = nullptr;

    Kaartopzet() {
        o.bestanden = opslag;
        a = &o.maak();
        Tekenen::registreer();
        leg(u"balk"_s, kaarttekening(), false);
        leg(u"wit"_s, kaarttekening(), true);
        leg(u"leeg"_s, *Pentekening().data(), false);
    }
    ~Kaartopzet() {
        Tekenomzetter::naarStreken = nullptr;
        Tekenomzetter::naarTekening = nullptr;
    }
    void leg(const QString& id, const QByteArray& data, bool wit) {
        opslag->bestanden.insert(opslag->tekeningpad(kaartLes, id), data);
        opslag->bestanden.insert(
            opslag->tekeningJsonPad(kaartLes, id),
            *Tekenstreken(1, Tekenen::streken(*Pentekening::lees(data)).streken, wit).json());
    }
    qsizetype haalt(const QString& id) const {
        return o.g->log.count(u"haalOp "_s + opslag->tekeningpad(kaartLes, id));
    }
};

} // namespace

class TekeningkaartTest : public QObject {
    Q_OBJECT

private slots:
    void papier() {
        Kaartopzet z;
        Tekeningkaart balk(*z.a, kaartLes, u"balk"_s, QSize(240, 170));
        Tekeningkaart wit(*z.a, kaartLes, u"wit"_s, QSize(240, 170));
        QVERIFY(balk.beeld().isNull());
        balk.show();
        wit.show();
        QTRY_VERIFY(!balk.beeld().isNull() && !wit.beeld().isNull());
        QCOMPARE(balk.beeld().size(), QSize(2732, 1840));
        QVERIFY(!balk.draaiwiel()->isVisible());
        // Staff lines only on staff paper.
        const auto lijn = [](const QImage& beeld) { return beeld.pixelColor(1000 * 2, 58 * 2); };
        QVERIFY(lijn(balk.beeld()) != lijn(wit.beeld()));
        QCOMPARE(lijn(wit.beeld()), wit.beeld().pixelColor(1000 * 2, 70 * 2));
        afdruk(balk, u"tekeningkaart-notenbalk"_s);
        afdruk(wit, u"tekeningkaart-witblad"_s);

        // The stored picture, to look at beside the cards.
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            QFile bestand(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/tekening-bewaard.png"_s);
            const std::optional<QByteArray> png = wacht(maakTekeningPng(*z.a, kaartLes, u"balk"_s, 2.0));
            QVERIFY(png && bestand.open(QIODevice::WriteOnly));
            bestand.write(*png);
        }
    }

    // Each showing renders anew; a new drawing keeps the old picture until its own is there, and one
    // without strokes brings the wheel back.
    void laden() {
        Kaartopzet z;
        Tekeningkaart kaart(*z.a, kaartLes, u"balk"_s, QSize(120, 90));
        QSignalSpy klaar(&kaart, &Tekeningkaart::beeldGewijzigd);
        kaart.show();
        QTRY_COMPARE(klaar.size(), 1);
        kaart.hide();
        kaart.show();
        QTRY_COMPARE(klaar.size(), 2);
        QCOMPARE(z.haalt(u"balk"_s), 2);

        const QImage oud = kaart.beeld();
        z.opslag->traag = true;
        kaart.zetTekeningId(u"wit"_s);
        QCOMPARE(kaart.beeld(), oud);
        z.opslag->laatDoor();
        QCOMPARE(kaart.beeld(), oud);
        z.opslag->traag = false;
        while (!z.opslag->wachtend.isEmpty())
            z.opslag->laatDoor();
        QTRY_COMPARE(klaar.size(), 3);
        QVERIFY(kaart.beeld() != oud);

        kaart.zetTekeningId(u"leeg"_s);
        QTRY_COMPARE(klaar.size(), 4);
        QVERIFY(kaart.beeld().isNull());
        QVERIFY(kaart.draaiwiel()->isVisible());
        kaart.zetTekeningId(u"weg"_s); // not stored at all
        QTRY_COMPARE(klaar.size(), 5);
        QVERIFY(kaart.draaiwiel()->isVisible());
    }

    // A stroke file holding more than a drawing may (larger than any the sheet makes, or of too many
    // points) is not read: the card says so, within a memory limit far under what reading it took.
    void teGrootBestandZegtHet_data() {
        QTest::addColumn<qsizetype>("punten");
        QTest::addColumn<QByteArray>("punt");
        QTest::newRow("groter dan een tekenbestand mag")
            << qsizetype(900'000) << QByteArrayLiteral("[1.5,1.5,1,1,1,1,0,0,1]");
        QTest::newRow("te veel punten")
            << Tekening::meestePunten + 1 << QByteArrayLiteral("[1,1,1,1,1,1,0,0,1]");
    }
    void teGrootBestandZegtHet() {
        QFETCH(qsizetype, punten);
        QFETCH(QByteArray, punt);
        if (!Geheugengrens::inKind(qint64(256) << 20))
            return;
        Kaartopzet z;
        z.opslag->bestanden.insert(z.opslag->tekeningpad(kaartLes, u"groot"_s), veelPunten(punten, punt));
        Tekeningkaart kaart(*z.a, kaartLes, u"groot"_s, QSize(240, 170));
        QSignalSpy klaar(&kaart, &Tekeningkaart::beeldGewijzigd);
        const Rekentijd werk;
        kaart.show();
        QTRY_COMPARE_WITH_TIMEOUT(klaar.size(), 1, 60'000);
        QVERIFY2(werk.ms() < 5'000, qPrintable(QString::number(werk.ms())));
        QVERIFY(kaart.beeld().isNull());
        QVERIFY(kaart.teGroot()->isVisible());
        QCOMPARE(kaart.teGroot()->text(), u"Deze tekening is te groot om te tonen."_s);
        QVERIFY(!kaart.draaiwiel()->isVisible());
        QCOMPARE(kaart.toolTip(), Tekeningkaart::teGrootTekst);
        afdruk(kaart, u"tekeningkaart-te-groot"_s);

        // Another drawing in its place shows as ever, without the sentence.
        kaart.zetTekeningId(u"balk"_s);
        QTRY_COMPARE(klaar.size(), 2);
        QVERIFY(!kaart.beeld().isNull());
        QVERIFY(!kaart.teGroot()->isVisible());
        QVERIFY(kaart.toolTip().isEmpty());
    }

    // The picture is painted off the main thread: while a drawing of many points takes its time, the
    // window goes on; and a card gone before its picture is there is no matter. The card's fetch is
    // held, then let through: a picture painted on the main thread, or waited for there, would be
    // there as the fetch ends; painted apart, it comes later from the event loop.
    void tekentNietOpDeHoofddraad() {
        Kaartopzet z;
        const QByteArray data = zigzag(4000);
        // Checked and known already: nothing of the twin is read.
        z.a->witteBladen.insert(u"zwaar"_s, false);
        z.a->nagekekenStreken.insert(u"zwaar"_s);
        z.opslag->bestanden.insert(z.opslag->tekeningpad(kaartLes, u"zwaar"_s), data);
        QElapsedTimer tijd;
        tijd.start();
        QVERIFY(tekeningbeeld(data, false, 2));
        // Heavy enough that its painting is never over before the main thread takes its next events.
        const qint64 tekenduur = tijd.elapsed();
        QVERIFY2(tekenduur >= 200, qPrintable(QString::number(tekenduur)));

        z.opslag->traag = true;
        Tekeningkaart kaart(*z.a, kaartLes, u"zwaar"_s, QSize(240, 170));
        QSignalSpy klaar(&kaart, &Tekeningkaart::beeldGewijzigd);
        kaart.show();
        QVERIFY(kaart.draaiwiel()->isVisible());
        QTRY_COMPARE(z.opslag->wachtend.size(), 1);
        z.opslag->traag = false;
        z.opslag->laatDoor();
        QCOMPARE(klaar.size(), 0);
        QVERIFY(kaart.draaiwiel()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(klaar.size(), 1, 60'000);
        QVERIFY(!kaart.beeld().isNull());
        QVERIFY(!kaart.draaiwiel()->isVisible());

        auto* weg = new Tekeningkaart(*z.a, kaartLes, u"zwaar"_s, QSize(240, 170));
        weg->show();
        QTest::qWait(20);
        delete weg;
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
    }
};

QTEST_MAIN(TekeningkaartTest)
#include "TekeningkaartTest.moc"
