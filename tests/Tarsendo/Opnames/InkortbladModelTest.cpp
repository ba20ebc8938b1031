// The trim sheet without a display: the time texts, the handles and their limits, the bars of the
// waveform, the zoom about an anchor and by pinch, when "Bewaar" may be pressed, and the save on a
// store whose file store and share links the test holds, with the failures in their own words.
#include "Inkortopstelling.h"
#include "Wachten.h"

#include "Geluid/Fragmentspeler.h"
#include "Geluid/Inkortfout.h"
#include "Geluid/Nepuitvoer.h"
#include "Geluid/Stiltewav.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Opnames/InkortbladModel.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString lesId = u"I1_20251013"_s;

// Encoded once, at the first call, and shared by the tests, as encoding twenty seconds for each
// one would be wasted work.
const QByteArray& twintigSeconden() {
    static const QByteArray data = inkortfrase(20);
    return data;
}

// The model with everything it leans on. The order of the members matters: the model is declared
// last and so destroyed first, while the store, the clock and the lists it refers to still exist.
// The callbacks hold `this`, so a set must stay where it was made.
struct Inkortzet {
    Opstelling o;
    std::shared_ptr<Inkortopslag> opslag = std::make_shared<Inkortopslag>(o.g);
    std::shared_ptr<Inkortlinks> links = std::make_shared<Inkortlinks>(o.g);
    std::unique_ptr<Administratie> a =
        std::make_unique<Administratie>(links, std::nullopt, opslag, &o.doelen, o.klok, o.voorkeuren);
    NepWekker wekker;
    Les::Opname opname{u"O1"_s, 20, dagInBrussel(2025, 10, 13), u"Menuet"_s, u"audio/mp4"_s};
    QList<Les::Opname> vervangen;
    // The cut: waits at `poort` while `snijdtTraag`, throws `snijfout` when set.
    Inkortpoort poort;
    bool snijdtTraag = false;
    std::function<void()> snijfout;
    // The begin and end of each cut asked for, in order, noted before the cut waits or throws.
    QList<std::pair<double, double>> sneden;
    std::unique_ptr<InkortbladModel> model;

    // Null data stores no file at all, so the fetch itself fails; any other data is stored and
    // fails, if it does, when it is read.
    explicit Inkortzet(QByteArray data = twintigSeconden()) {
        if (!data.isNull())
            opslag->bestanden.insert(opslag->opnamepad(lesId, u"O1"_s), data);
        model = std::make_unique<InkortbladModel>(
            *a, lesId, opname, [this](Les::Opname nieuw) { vervangen.append(nieuw); },
            [this](const QByteArray& bytes) {
                return std::make_unique<Fragmentspeler>(bytes, std::make_unique<Nepuitvoer>(wekker), wekker);
            },
            [this](QByteArray, QString, double van, double tot) -> QCoro::Task<Inkorten::Ingekort> {
                // Noting comes first, then the wait, then the throw, so a test can hold a cut at
                // the gate and can see its times even when it fails.
                sneden.append({van, tot});
                if (snijdtTraag)
                    co_await poort;
                if (snijfout)
                    snijfout();
                // No sound is cut here: the fixed bytes let a test recognise the result in the
                // store, and the length is that of the stretch asked for.
                co_return Inkorten::Ingekort{"ingekort", tot - van};
            });
    }
    // Loaded, in a strip 400 wide.
    InkortbladModel& klaar() {
        // The width is set as the sheet would do it; without it a drag or a zoom does nothing.
        wacht(model->laad());
        model->zetZichtbreedte(400);
        return *model;
    }
    // The place of a time within the whole content at the present zoom. Twenty seconds at 400 wide
    // puts 5 s at 100, and at zoom 2 at 200, so it has to be worked out anew after each zoom.
    double x(double seconden) const { return seconden / model->lengte() * model->inhoudsbreedte(); }
};

} // namespace

// Tests of the model make their own Inkortzet, so no handles, zoom or stored files carry over from
// one to the next. The texts and bars are tested on Inkortmaat directly, without a model.
class InkortbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // When this check fails Qt Test runs none of the tests, so a phrase that could not be encoded
    // shows here and not as a row of failed loads.
    void initTestCase() { QVERIFY(!twintigSeconden().isEmpty()); }

    void tijdtekst_data() {
        QTest::addColumn<double>("seconden");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nul") << 0.0 << u"0:00.0"_s;
        QTest::newRow("naar beneden") << 12.34 << u"0:12.3"_s;
        // Rounding to tenths comes before splitting off the minutes: 75.96 s becomes 76.0 s and
        // then 1:16.0.
        QTest::newRow("naar boven over de minuut") << 75.96 << u"1:16.0"_s;
        // 0.25 can be held exactly as a double, so this is a true tie between 0.2 and 0.3, and it
        // goes up.
        QTest::newRow("een half tiende omhoog") << 0.25 << u"0:00.3"_s;
        // Splitting off the minutes first would give 0:60.0 here.
        QTest::newRow("net onder de minuut") << 59.96 << u"1:00.0"_s;
        QTest::newRow("tien minuten") << 600.0 << u"10:00.0"_s;
        // A time below zero is shown as zero, without a minus sign.
        QTest::newRow("onder nul") << -3.0 << u"0:00.0"_s;
    }

    void tijdtekst() {
        QFETCH(double, seconden);
        QFETCH(QString, tekst);
        QCOMPARE(Inkortmaat::tijdtekst(seconden), tekst);
    }

    // Right after loading the whole recording is kept and nothing may be saved yet.
    void geladen() {
        Inkortzet z;
        InkortbladModel& m = *z.model;
        // The model counts as loading from the moment it is made, before `laad` is called, so a
        // sheet can show that state at once.
        QVERIFY(m.laadt());
        QVERIFY(!m.kanBewaren());
        z.klaar();
        QVERIFY(!m.laadt());
        QVERIFY(m.klaar());
        QVERIFY(!m.fout());
        QCOMPARE(m.golf().size(), InkortbladModel::bakken);
        // The encoder works in whole packets, so the decoded length may differ a little from
        // twenty seconds. The tests therefore measure against `lengte()` and not against 20.
        QVERIFY(std::abs(m.lengte() - 20) < 0.1);
        QCOMPARE(m.begin(), 0.0);
        QCOMPARE(m.einde(), m.lengte());
        QVERIFY(!m.ingekort());
        QVERIFY(!m.kanBewaren());
        QVERIFY(m.kanSpelen());
        const QString lengte = Inkortmaat::tijdtekst(m.lengte());
        QCOMPARE(m.tijdregel(), u"0:00.0 – "_s + lengte + u"  ·  blijft "_s + lengte);
        QCOMPARE(m.toegankelijkheidstekst(), u"Begin 0:00.0, einde "_s + lengte);
    }

    void laadfouten_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fout");
        // Null data leaves the store without a file, so this is the message for a failed fetch;
        // the next two rows do have a file and fail on what is in it.
        QTest::newRow("geen bestand") << QByteArray() << u"De opname kon niet opgehaald worden."_s;
        QTest::newRow("geen geluid") << QByteArray("dit is geen geluid")
                                     << u"Deze opname kan niet gelezen worden."_s;
        // 2 kB at 1 Hz: 1,000 s, more than the strip can show.
        QTest::newRow("te lang") << pcmWav(QByteArray(2'000, '\0'), 1)
                                 << u"Deze opname duurt langer dan 15 minuten; zo lang kan ze hier niet "
                                    u"ingekort worden."_s;
    }

    void laadfouten() {
        QFETCH(QByteArray, data);
        QFETCH(QString, fout);
        Inkortzet z(data);
        wacht(z.model->laad());
        // The three failures end in the same state: the message is set, loading is over, and there
        // is no sound, so nothing can be played or saved.
        QCOMPARE(z.model->fout(), fout);
        QVERIFY(!z.model->laadt());
        QVERIFY(!z.model->klaar());
        QVERIFY(!z.model->geluid());
        QVERIFY(!z.model->kanBewaren());
        QVERIFY(!z.model->kanSpelen());
    }

    // Each row drags one handle after the begin was put at 5 s and the end at 15 s; the time line
    // and "Bewaar" follow. A negative end means the whole length.
    void grepen_data() {
        QTest::addColumn<bool>("begingreep");
        QTest::addColumn<double>("naar");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("einde");
        QTest::newRow("begin naar 2 s") << true << 2.0 << 2.0 << 15.0;
        // 18 s lies past the end at 15 s, so the begin stops half a second before it, at 14.5 s.
        QTest::newRow("begin voorbij het einde") << true << 18.0 << 14.5 << 15.0;
        QTest::newRow("begin links buiten") << true << -4.0 << 0.0 << 15.0;
        QTest::newRow("einde naar 17 s") << false << 17.0 << 5.0 << 17.0;
        // The rows are made before anything is loaded, so the exact length is not known here; the
        // test fills it in for the -1.
        QTest::newRow("einde voorbij de opname") << false << 30.0 << 5.0 << -1.0;
        // 1 s lies before the begin at 5 s, so the end stops at 5.5 s.
        QTest::newRow("einde voor het begin") << false << 1.0 << 5.0 << 5.5;
    }

    void grepen() {
        QFETCH(bool, begingreep);
        QFETCH(double, naar);
        QFETCH(double, begin);
        QFETCH(double, einde);
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        m.sleep(InkortbladModel::Greep::einde, z.x(15));
        m.sleep(InkortbladModel::Greep::begin, z.x(5));
        m.sleep(begingreep ? InkortbladModel::Greep::begin : InkortbladModel::Greep::einde, z.x(naar));
        if (einde < 0)
            einde = m.lengte();
        // The times went to pixels and back, so they may differ in the last digits.
        QVERIFY(std::abs(m.begin() - begin) < 1e-9);
        QVERIFY(std::abs(m.einde() - einde) < 1e-9);
        // The stretch that plays stops at the end as it now is.
        QCOMPARE(m.speler()->einde, m.einde());
        // The expected line is built from the row's own times, and its last part is the end minus
        // the begin: 2 s and 15 s leave 0:13.0.
        QCOMPARE(m.tijdregel(), Inkortmaat::tijdtekst(begin) + u" – "_s + Inkortmaat::tijdtekst(einde) +
                                    u"  ·  blijft "_s + Inkortmaat::tijdtekst(einde - begin));
        QVERIFY(m.kanBewaren());
        QVERIFY(m.kanSpelen());
    }

    // "Bewaar" needs something cut off by more than 0.05 s and at least half a second left.
    void bewaarbaar() {
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        m.sleep(InkortbladModel::Greep::begin, z.x(0.04));
        QVERIFY(!m.ingekort());
        QVERIFY(!m.kanBewaren());
        // Both ends now lose 0.04 s, 0.08 s together, and still nothing counts as cut off: the
        // limit of 0.05 s holds for each end by itself. In the next step 0.06 s at the end alone
        // is enough.
        m.sleep(InkortbladModel::Greep::einde, z.x(m.lengte() - 0.04));
        QVERIFY(!m.kanBewaren());
        m.sleep(InkortbladModel::Greep::einde, z.x(m.lengte() - 0.06));
        QVERIFY(m.kanBewaren());
        // The two handles as close as they go.
        m.sleep(InkortbladModel::Greep::einde, z.x(6));
        // The end stands at 6 s, so a begin dragged to 9 s stops at 5.5 s.
        m.sleep(InkortbladModel::Greep::begin, z.x(9));
        QVERIFY(std::abs(m.overblijvend() - 0.5) < 1e-9);
        QVERIFY(m.tijdregel().endsWith(u"blijft 0:00.5"_s));
        // Exactly half a second must still be enough to save, also when rounding puts the
        // difference a hair below 0.5.
        QVERIFY(m.kanBewaren());
        QVERIFY(m.kanSpelen());
        // No width yet: a drag does nothing.
        Inkortzet leeg;
        // Loaded without `klaar()`, so the width is never set. `x` would have no content width to
        // work with, hence the plain pixel below.
        wacht(leeg.model->laad());
        leeg.model->sleep(InkortbladModel::Greep::begin, 100);
        QCOMPARE(leeg.model->begin(), 0.0);
    }

    // Playing runs from the begin handle to the end handle; a second press stops.
    void spelen() {
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        m.sleep(InkortbladModel::Greep::begin, z.x(4));
        m.sleep(InkortbladModel::Greep::einde, z.x(5));
        m.speelOfStop();
        QVERIFY(m.speelt());
        // The play position holds a value only while something plays; after a stop it is empty, as
        // the last line of this test checks.
        QCOMPARE(*m.speelpositie(), m.begin());
        // Time passes only on the fake clock. After 400 ms playback is near 4.4 s, short of the
        // end at 5 s.
        z.wekker.verzet(std::chrono::milliseconds(400));
        QVERIFY(m.speelt());
        // The end moves in while it plays: it stops there.
        m.sleep(InkortbladModel::Greep::einde, z.x(4.6));
        // Another 400 ms would bring it to about 4.8 s, past the new end at 4.6 s, so it has to
        // have stopped by itself.
        z.wekker.verzet(std::chrono::milliseconds(400));
        QVERIFY(!m.speelt());
        QVERIFY(m.speler()->positie() < 4.7);
        m.speelOfStop();
        QVERIFY(m.speelt());
        m.speelOfStop();
        QVERIFY(!m.speelt());
        QVERIFY(!m.speelpositie());
    }

    // Bars stand 4 apart, so a width of 8 holds two. A bar is accented when the middle of its time
    // lies in the chosen stretch, both bounds included: two bars over 8 s have their middles at 2
    // s and 6 s.
    void staven_data() {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("einde");
        QTest::addColumn<QList<float>>("pieken");
        QTest::addColumn<QList<bool>>("accenten");
        // Four bins over 8 s.
        QTest::newRow("twee staven, grenzen inbegrepen")
            << 8.0 << 2.0 << 6.0 << QList<float>{0.5f, 0.9f} << QList<bool>{true, true};
        // The first bar's middle, 2 s, now falls just before the begin and loses its accent,
        // though most of what the bar covers after it is still chosen.
        QTest::newRow("begin net voorbij het midden")
            << 8.0 << 2.01 << 6.0 << QList<float>{0.5f, 0.9f} << QList<bool>{false, true};
        QTest::newRow("einde net voor het midden")
            << 8.0 << 0.0 << 5.99 << QList<float>{0.5f, 0.9f} << QList<bool>{true, false};
        // Three bars over four bins take one bin each, and the last also takes the one left over:
        // the higher of 0.2 and 0.9.
        QTest::newRow("drie: de laatste neemt de rest")
            << 12.0 << 0.0 << 8.0 << QList<float>{0.0f, 0.5f, 0.9f} << QList<bool>{true, true, true};
        // Eight bars over 8 s have their middles at 0.5, 1.5, 2.5 s and so on. Only 3.5 and 4.5
        // lie between 3 and 5, so the fourth and fifth are accented.
        QTest::newRow("meer staven dan bakken")
            << 32.0 << 3.0 << 5.0 << QList<float>{0.0f, 0.0f, 0.5f, 0.5f, 0.2f, 0.2f, 0.9f, 0.9f}
            << QList<bool>{false, false, false, true, true, false, false, false};
        // A width under 4 has no room for a full bar but still gives one, which takes the highest
        // of all the bins.
        QTest::newRow("smaller dan een staaf")
            << 3.0 << 0.0 << 8.0 << QList<float>{0.9f} << QList<bool>{true};
    }

    void staven() {
        QFETCH(double, breedte);
        QFETCH(double, begin);
        QFETCH(double, einde);
        QFETCH(QList<float>, pieken);
        QFETCH(QList<bool>, accenten);
        const QList<float> golf{0.0f, 0.5f, 0.2f, 0.9f};
        const double hoogte = 108;
        const QList<Inkortmaat::Staaf> staven = Inkortmaat::staven(golf, breedte, hoogte, 8, begin, einde);
        QCOMPARE(staven.size(), pieken.size());
        for (qsizetype m = 0; m < staven.size(); ++m) {
            // A peak of 1 stands 100 high in a strip of 108, and silence keeps a height of 1.5 so
            // that it stays visible. A peak of 0.5 is 50 high and runs from 29 to 79 about the
            // middle at 54.
            const double h = std::max(double(pieken[m]) * 100, 1.5);
            QCOMPARE(staven[m].vlak, QRectF(double(m) * 4, 54 - h / 2, 2.8, h));
            QCOMPARE(staven[m].accent, accenten[m]);
        }
        QVERIFY(Inkortmaat::staven({}, breedte, hoogte, 8, begin, einde).isEmpty());
    }

    // The point under the anchor keeps its place: the new offset is (offset + anchor) × new zoom /
    // old zoom − anchor, kept between 0 and the content width less 400. The buttons take the
    // middle, 200, as anchor: from zoom 1 to 2 that is 200 × 2 − 200 = 200.
    void zoom_data() {
        QTest::addColumn<double>("vanZoom");
        QTest::addColumn<double>("vanVerschuiving");
        QTest::addColumn<QString>("stap");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("anker");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("verschuiving");
        // The strip shows 400 points.
        QTest::newRow("inzoomen om het midden") << 1.0 << 0.0 << u"in"_s << 0.0 << 0.0 << 2.0 << 200.0;
        // (1200 + 200) / 2 − 200 would be 500, but content 800 wide leaves at most 400 to scroll.
        QTest::newRow("uitzoomen om het midden, tot de rand")
            << 4.0 << 1200.0 << u"uit"_s << 0.0 << 0.0 << 2.0 << 400.0;
        QTest::newRow("uitzoomen om het midden") << 4.0 << 600.0 << u"uit"_s << 0.0 << 0.0 << 2.0 << 200.0;
        QTest::newRow("anker aan de linkerrand") << 1.0 << 0.0 << u"naar"_s << 4.0 << 0.0 << 4.0 << 0.0;
        QTest::newRow("anker aan de rechterrand") << 1.0 << 0.0 << u"naar"_s << 4.0 << 400.0 << 4.0 << 1200.0;
        // The factor is limited before the offset is worked out: 200 × 20 − 200 = 3800. With 50 it
        // would have been 9800.
        QTest::newRow("geklemd op 20") << 1.0 << 0.0 << u"naar"_s << 50.0 << 200.0 << 20.0 << 3800.0;
        QTest::newRow("geklemd op 1") << 2.0 << 100.0 << u"naar"_s << 0.3 << 100.0 << 1.0 << 0.0;
        // At the limit a further step leaves the offset alone as well, though 500 is not where a
        // zoom about the middle would start.
        QTest::newRow("inzoomen op 20 blijft") << 20.0 << 500.0 << u"in"_s << 0.0 << 0.0 << 20.0 << 500.0;
        QTest::newRow("uitzoomen op 1 blijft") << 1.0 << 0.0 << u"uit"_s << 0.0 << 0.0 << 1.0 << 0.0;
    }

    void zoom() {
        QFETCH(double, vanZoom);
        QFETCH(double, vanVerschuiving);
        QFETCH(QString, stap);
        QFETCH(double, factor);
        QFETCH(double, anker);
        QFETCH(double, zoom);
        QFETCH(double, verschuiving);
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        // The zoom goes first, as an offset of 1200 only fits once the content is wide enough. The
        // spy comes after both, so that it counts the tested step alone.
        m.zoomNaar(vanZoom, 0);
        m.zetVerschuiving(vanVerschuiving);
        QSignalSpy schuif(&m, &InkortbladModel::schuifNaar);
        if (stap == u"in")
            m.zoomIn();
        else if (stap == u"uit")
            m.zoomUit();
        else
            m.zoomNaar(factor, anker);
        QCOMPARE(m.zoom(), zoom);
        QCOMPARE(m.verschuiving(), verschuiving);
        QCOMPARE(m.inhoudsbreedte(), 400 * zoom);
        // The request to scroll comes once for a zoom that changed, also when the offset remains
        // 0, and not at all for a step at a limit.
        QCOMPARE(schuif.size(), zoom == vanZoom ? 0 : 1);
        if (!schuif.isEmpty())
            QCOMPARE(schuif.first().first().toDouble(), verschuiving);
        QCOMPARE(m.kanInzoomen(), zoom < 20);
        QCOMPARE(m.kanUitzoomen(), zoom > 1);
    }

    // A pinch scales the zoom it began at, about where it began; a strip without width does not zoom.
    void knijpen() {
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        m.zoomIn();
        // The factor counts from the start of the pinch, not from the previous call: 2 × 1.5 = 3,
        // and then 2 × 2 = 4, where multiplying on would give 6.
        m.knijp(1.5, 200);
        QCOMPARE(m.knijpbegin(), 2.0);
        QCOMPARE(m.zoom(), 3.0);
        m.knijp(2, 200);
        QCOMPARE(m.zoom(), 4.0);
        m.eindigKnijp();
        QVERIFY(!m.knijpbegin());
        // After `eindigKnijp` the next call starts a new pinch from the zoom as it is now: 4 × 1.5
        // = 6.
        m.knijp(1.5, 200);
        QCOMPARE(m.zoom(), 6.0);
        // The handles keep their times: only their places move.
        m.sleep(InkortbladModel::Greep::einde, z.x(10));
        QVERIFY(std::abs(m.einde() - 10) < 1e-9);
        // At zoom 6 the content is 6 × 400 = 2400 wide.
        QCOMPARE(m.plek(10), 10 / m.lengte() * 2400);

        Inkortzet smal;
        wacht(smal.model->laad());
        smal.model->zoomIn();
        QCOMPARE(smal.model->zoom(), 1.0);
    }

    void zoomtekst_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("1") << 1.0 << u"1×"_s;
        // The text has one decimal, which is dropped when it rounds to zero: 1.04 shows as 1 and
        // 1.96 as 2.
        QTest::newRow("net onder 1,05") << 1.04 << u"1×"_s;
        QTest::newRow("1,5") << 1.5 << u"1,5×"_s;
        QTest::newRow("2") << 2.0 << u"2×"_s;
        QTest::newRow("afgerond naar een geheel") << 1.96 << u"2×"_s;
        QTest::newRow("20") << 20.0 << u"20×"_s;
    }

    void zoomtekst() {
        QFETCH(double, zoom);
        QFETCH(QString, tekst);
        QCOMPARE(Inkortmaat::zoomtekst(zoom), tekst);
    }

    // The cut takes the handles as they stood when "Bewaar" was pressed; the new file goes up under a
    // new id; the old file and its links stay, as the lesson does not name the new one yet; `vervang`
    // once, then `sluit`.
    void bewaren() {
        Inkortzet z;
        const QString oud = z.opslag->opnamepad(lesId, u"O1"_s);
        // A share link to the old file, there to show that the save leaves it alone.
        Deellink link;
        link.id = u"D1"_s;
        link.werkId = lesId;
        link.opslagPad = oud;
        z.links->links = {link};
        InkortbladModel& m = z.klaar();
        m.sleep(InkortbladModel::Greep::einde, z.x(15));
        m.sleep(InkortbladModel::Greep::begin, z.x(5));
        // Read back from the model and not taken as 5 and 15, so that the cut's times can be
        // compared exactly further on.
        const double begin = m.begin();
        const double einde = m.einde();
        QSignalSpy sluit(&m, &InkortbladModel::sluit);
        z.snijdtTraag = true;
        // The save runs at once up to the gate in the cut, so `bewaart()` already holds on the
        // next line, without a turn of the event loop.
        auto taak = m.bewaar();
        QVERIFY(m.bewaart());
        QVERIFY(!m.kanBewaren());
        // The handles and zoom stay usable; the save keeps what it read.
        m.sleep(InkortbladModel::Greep::begin, z.x(1));
        m.zoomIn();
        z.poort.laatDoor();
        QTRY_VERIFY(!m.bewaart());
        QCOMPARE(z.sneden.size(), 1);
        QCOMPARE(z.sneden.first().first, begin);
        QCOMPARE(z.sneden.first().second, einde);
        QCOMPARE(z.vervangen.size(), 1);
        const Les::Opname nieuw = z.vervangen.first();
        QVERIFY(nieuw.id != u"O1");
        // Only the id and the length are new; the date, the title and the type come from the old
        // recording.
        QCOMPARE(nieuw,
                 (Les::Opname{nieuw.id, einde - begin, z.opname.gemaaktOp, u"Menuet"_s, u"audio/mp4"_s}));
        const QString nieuwPad = z.opslag->opnamepad(lesId, nieuw.id);
        QCOMPARE(z.opslag->bestanden.value(nieuwPad), QByteArray("ingekort"));
        QVERIFY(z.opslag->bestanden.contains(oud));
        QVERIFY(z.links->bewaard.isEmpty());
        QCOMPARE(sluit.size(), 1);
        QVERIFY(!m.fout());
    }

    void bewaarfouten_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("fout");
        QTest::newRow("snede lukt niet") << u"lukteNiet"_s << u"De opname kon niet ingekort worden."_s;
        QTest::newRow("te kort") << u"teKort"_s << u"Wat overblijft is te kort om te bewaren."_s;
        // An exception of another type gets the same words as a failed cut, and its own text,
        // "kapot", is not shown.
        QTest::newRow("andere fout") << u"anders"_s << u"De opname kon niet ingekort worden."_s;
        // Here the store's own text follows the fixed words.
        QTest::newRow("opladen mislukt")
            << u"opladen"_s << u"De opname kon niet bewaard worden: opladen mislukt"_s;
        QTest::newRow("de winkel is weg") << u"weg"_s << u"De ingekorte opname kon niet bewaard worden."_s;
    }

    // A failure leaves the sheet open with the handles where they were and says why; the next save
    // clears the message.
    void bewaarfouten() {
        QFETCH(QString, geval);
        QFETCH(QString, fout);
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        m.sleep(InkortbladModel::Greep::begin, z.x(3));
        const double begin = m.begin();
        // The first three cases throw from the cut and the fourth has the store refuse the upload.
        // The last destroys the Administratie during the cut, so it is there when the save starts
        // and gone when the result must be stored.
        if (geval == u"lukteNiet")
            z.snijfout = [] { throw Inkortfout(Inkortfout::lukteNiet); };
        else if (geval == u"teKort")
            z.snijfout = [] { throw Inkortfout(Inkortfout::teKort); };
        else if (geval == u"anders")
            z.snijfout = [] { throw std::runtime_error("kapot"); };
        else if (geval == u"opladen")
            z.opslag->weigert = true;
        else
            z.snijfout = [&z] { z.a.reset(); };
        QSignalSpy sluit(&m, &InkortbladModel::sluit);
        wacht(m.bewaar());
        QCOMPARE(m.fout(), fout);
        QVERIFY(!m.bewaart());
        QCOMPARE(m.begin(), begin);
        QVERIFY(z.vervangen.isEmpty());
        QCOMPARE(sluit.size(), 0);
        // Without the Administratie there is nothing to save to, so the second try is left out for
        // that case.
        if (!z.a)
            return;
        z.snijfout = {};
        z.opslag->weigert = false;
        // Holding the cut at the gate shows that the message goes when the save starts, not only
        // when it succeeds.
        z.snijdtTraag = true;
        auto taak = m.bewaar();
        QVERIFY(!m.fout());
        z.poort.laatDoor();
        QTRY_COMPARE(z.vervangen.size(), 1);
    }

    // A sheet closed while the sound comes is touched no more; one closed while it saves still hands
    // the new recording over.
    void geslotenTijdensHetWerk() {
        {
            Inkortzet z;
            z.opslag->traag = true;
            // The load waits at the store's gate while the model is destroyed; when let through,
            // the task must still finish without touching the model.
            auto taak = z.model->laad();
            z.model.reset();
            z.opslag->poort.laatDoor();
            QTRY_VERIFY(taak.isReady());
        }
        Inkortzet z;
        InkortbladModel& m = z.klaar();
        m.sleep(InkortbladModel::Greep::begin, z.x(3));
        // Set only after `klaar()`, as the load would otherwise wait at the same gate with nobody
        // to open it.
        z.opslag->traag = true;
        auto taak = m.bewaar();
        QTest::qWait(0);
        z.model.reset();
        z.opslag->poort.laatDoor();
        QTRY_VERIFY(taak.isReady());
        // The callback belongs to the test's set and not to the model, so the new recording
        // arrives though the model is gone.
        QCOMPARE(z.vervangen.size(), 1);
    }
};

// Runs on a QCoreApplication, without a GUI, so what is tested here cannot rely on widgets.
QTEST_GUILESS_MAIN(InkortbladModelTest)
#include "InkortbladModelTest.moc"
