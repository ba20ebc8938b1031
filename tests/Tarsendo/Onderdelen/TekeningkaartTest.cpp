// The drawing's card: rendered on every showing and on a change of drawing, the old picture kept while
// the next one renders, the wheel for a drawing that shows nothing.
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Afdruk.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Kern/Materiaal/Tekenomzetter.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"
#include "Tekenen/MaakTekeningPng.h"
#include "Tekenen/Tekenen.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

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
};

QTEST_MAIN(TekeningkaartTest)
#include "TekeningkaartTest.moc"
