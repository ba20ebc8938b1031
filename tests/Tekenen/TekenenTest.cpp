// The drawing codec: ink names, colour texts both ways, the transform and empty strokes through both
// directions, our drawing file, and the hooks it fills.
#include "Tekenen/Tekenen.h"
#include "../Kern/Nepbestandsopslag.h"
#include "../Kern/Opstelling.h"
#include "Gebeurtenissen.h"
#include "Geheugengrens.h"
#include "Wachten.h"

#include "Kern/Materiaal/Tekening.h"
#include "Kern/Materiaal/Tekenomzetter.h"

#include <QTest>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

// Every value differs from what the stroke format falls back to: the height is twice the width and
// the last two numbers are neither 0 nor a right angle. A conversion that drops one of them
// therefore shows up in a comparison.
Pentekening::Punt penpunt(double x, double y, double breedte = 3) {
    return {{x, y}, {breedte, breedte * 2}, 0.7, 0.9, 0.25, 0.4, 1.1};
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of the slot with the same name plus _data. The order matters for the Tekenomzetter hooks, which
// are static: registreer comes last and expects to find them empty.
class TekenenTest : public QObject {
    Q_OBJECT

private slots:
    void inkten_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("inkt");
        QTest::newRow("pen") << u"pen"_s << int(Pentekening::Inkt::pen);
        QTest::newRow("potlood") << u"potlood"_s << int(Pentekening::Inkt::potlood);
        QTest::newRow("stift") << u"stift"_s << int(Pentekening::Inkt::stift);
        QTest::newRow("monolijn") << u"monolijn"_s << int(Pentekening::Inkt::monolijn);
        QTest::newRow("vulpen") << u"vulpen"_s << int(Pentekening::Inkt::vulpen);
        QTest::newRow("waterverf") << u"waterverf"_s << int(Pentekening::Inkt::waterverf);
        QTest::newRow("waskrijt") << u"waskrijt"_s << int(Pentekening::Inkt::waskrijt);
    }

    void inkten() {
        QFETCH(QString, naam);
        QFETCH(int, inkt);
        QCOMPARE(int(Tekenen::inkt(naam)), inkt);
        QCOMPARE(Tekenen::inktnaam(Pentekening::Inkt(inkt)), naam);
        // Anything else, case included, is the pen.
        QCOMPARE(Tekenen::inkt(naam.toUpper()), Pentekening::Inkt::pen);
        QCOMPARE(Tekenen::inkt(u"kwast"_s), Pentekening::Inkt::pen);
        // 99 lies outside the enum, so the way back needs a fallback of its own; it is the same
        // one.
        QCOMPARE(Tekenen::inktnaam(Pentekening::Inkt(99)), u"pen"_s);
    }

    void kleurSchrijven_data() {
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("hex");
        QTest::newRow("half") << 0.5 << u"80"_s; // 127.5 goes up
        // 127.4 rounds down to 127, which is 7F. Together with the row above it pins rounding to
        // the nearest byte, not truncation.
        QTest::newRow("net onder half") << 127.4 / 255 << u"7F"_s;
        QTest::newRow("nul") << 0.0 << u"00"_s;
        QTest::newRow("negatief") << -0.2 << u"00"_s;
        QTest::newRow("een") << 1.0 << u"FF"_s;
        QTest::newRow("boven een") << 1.7 << u"FF"_s;
        QTest::newRow("hoofdletters") << 171 / 255.0 << u"AB"_s;
        // NaN compares false with everything, so a plain clamp to 0..1 can let it through; the
        // channel must still come out as 00.
        QTest::newRow("geen getal") << std::numeric_limits<double>::quiet_NaN() << u"00"_s;
    }

    void kleurSchrijven() {
        QFETCH(double, c);
        QFETCH(QString, hex);
        // The value goes in as both red and alpha, between a fixed green of 0 and blue of 1. The
        // row "half" thus expects #8000FF80, which also pins the channel order and alpha at the
        // end.
        QCOMPARE(Tekenen::kleurtekst({c, 0, 1, c}), u"#"_s + hex + u"00FF"_s + hex);
    }

    void kleurLezen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("gelezen"); // written back
        QTest::newRow("palet") << u"#0A84FFFF"_s << u"#0A84FFFF"_s;
        QTest::newRow("zes cijfers") << u"#0A84FF"_s << u"#0A84FFFF"_s;
        QTest::newRow("zonder hekje") << u"0A84FFFF"_s << u"#0A84FFFF"_s;
        QTest::newRow("twee hekjes") << u"##0A84FFFF"_s << u"#0A84FFFF"_s;
        QTest::newRow("hekje achteraan") << u"0A84FF#"_s << u"#0A84FFFF"_s;
        QTest::newRow("kleine letters") << u"#ff3b30"_s << u"#FF3B30FF"_s;
        QTest::newRow("stift") << u"#FFD60A80"_s << u"#FFD60A80"_s;
        // Without the hash only six or eight digits count. Any other length gives opaque black,
        // not a colour read from part of the text.
        QTest::newRow("vijf") << u"#0A84F"_s << u"#000000FF"_s;
        QTest::newRow("zeven") << u"#0A84FFF"_s << u"#000000FF"_s;
        QTest::newRow("negen") << u"#0A84FFFFF"_s << u"#000000FF"_s;
        QTest::newRow("geen hex") << u"#0A84FG"_s << u"#000000FF"_s;
        // Number parsers often accept a leading plus, so "+A" could pass for a byte. Each
        // character has to be a hex digit.
        QTest::newRow("teken") << u"#+A84FF"_s << u"#000000FF"_s;
        // Spaces are not trimmed, unlike hashes.
        QTest::newRow("spatie") << u" #0A84FF"_s << u"#000000FF"_s;
        QTest::newRow("leeg") << QString() << u"#000000FF"_s;
    }

    void kleurLezen() {
        QFETCH(QString, tekst);
        QFETCH(QString, gelezen);
        // Comparing the text written back puts every row in one form: capitals, one hash and eight
        // digits, with FF as alpha where the text had none.
        QCOMPARE(Tekenen::kleurtekst(Tekenen::leesKleur(tekst)), gelezen);
    }

    void paletkleurExact() {
        const Pentekening::Kleur k = Tekenen::leesKleur(u"#0A84FFFF"_s);
        // A channel is its byte divided by 255: 0A is 10 and 84 is 132.
        QCOMPARE(k, (Pentekening::Kleur{10 / 255.0, 132 / 255.0, 1.0, 1.0}));
    }

    // To strokes the transform is baked into the points and empty strokes stay; back, they go and
    // every point is square, upright and untransformed.
    void naarStrekenEnTerug() {
        Pentekening tekening;
        // The shift by (10, 20) must end up in the points: (1, 2) becomes (11, 22) and (3, 4)
        // becomes (13, 24). In the colour, 0.5 becomes 80 and 0.25, which is 63.75 of 255, becomes
        // 40.
        Pentekening::Streek verschoven{Pentekening::Inkt::waskrijt,
                                       {1, 0.5, 0, 0.25},
                                       QTransform::fromTranslate(10, 20),
                                       {penpunt(1, 2), penpunt(3, 4, 5)}};
        Pentekening::Streek leeg{Pentekening::Inkt::stift, {}, QTransform(), {}};
        tekening.streken = {verschoven, leeg};

        const Tekenstreken streken = Tekenen::streken(tekening);
        QCOMPARE(streken.versie, 1);
        QCOMPARE(streken.papier, std::nullopt);
        QCOMPARE(streken.streken.size(), 2);
        QCOMPARE(streken.streken[0],
                 (Tekenstreken::Streek{u"waskrijt"_s,
                                       u"#FF800040"_s,
                                       {{11, 22, 3, 0.7, 0.9, 0.25}, {13, 24, 5, 0.7, 0.9, 0.25}}}));
        QCOMPARE(streken.streken[1], (Tekenstreken::Streek{u"stift"_s, u"#000000FF"_s, {}}));

        const Pentekening terug = Tekenen::tekening(streken.streken);
        QCOMPARE(terug.streken.size(), 1);
        const Pentekening::Streek& s = terug.streken[0];
        QCOMPARE(s.inkt, Pentekening::Inkt::waskrijt);
        QVERIFY(s.transform.isIdentity());
        // Compared with the colour read from the text, not with the one put in: alpha 0.25 has
        // become 64/255 on the way through hex and does not return exactly.
        QCOMPARE(s.kleur, Tekenen::leesKleur(u"#FF800040"_s));
        QCOMPARE(s.punten.size(), 2);
        // The height was 10 and the last two values 0.4 and 1.1. Strokes hold only the width, so
        // the height is taken from it and the angles get fixed values.
        QCOMPARE(s.punten[1], (Pentekening::Punt{{13, 24}, {5, 5}, 0.7, 0.9, 0.25, 0, std::numbers::pi / 2}));

        // One point survives; a drawing without strokes stays one.
        const Pentekening stip = Tekenen::tekening({{u"pen"_s, u"#000000FF"_s, {{1, 2, 3, 1, 1, 0}}}});
        // value(0) gives an empty stroke if the list has none, so a lost dot fails the comparison
        // instead of stopping on an index out of range.
        QCOMPARE(Tekenen::streken(stip).streken.value(0).punten.size(), 1);
        QCOMPARE(Tekenen::streken(Pentekening()), Tekenstreken(1, {}, false));
        QVERIFY(Tekenen::tekening({}).streken.isEmpty());
    }

    // Our file names itself and reads back whole; the data hooks go through it.
    void bestand() {
        Pentekening tekening;
        // A shear, a third and an empty stroke: things the stroke format would bake in or drop,
        // but our own file has to keep.
        tekening.streken = {{Pentekening::Inkt::vulpen,
                             {0.1, 0.2, 0.3, 0.4},
                             QTransform(1, 0.5, 0, 1, 7, 8),
                             {penpunt(1.5, 2.25), penpunt(1.0 / 3, 9)}},
                            {Pentekening::Inkt::pen, {}, QTransform(), {}}};
        const std::optional<QByteArray> data = tekening.data();
        QVERIFY(data);
        QVERIFY(data->startsWith(R"({"palvaroTekening":1,"streken":[)"));
        // Writing twice gives the same bytes, so stored files can be compared as they are.
        QCOMPARE(tekening.data(), data);
        QCOMPARE(Pentekening::lees(*data), tekening);

        const std::optional<QByteArray> json = Tekenen::strekenData(*data);
        QVERIFY(json);
        QCOMPARE(Tekenstreken::lees(*json), Tekenen::streken(tekening));
        const std::optional<QByteArray> weer = Tekenen::tekeningData(*json);
        QVERIFY(weer);
        // The way through strokes loses heights, angles and the empty stroke, so the expected
        // value is the converted drawing, not the original.
        QCOMPARE(Pentekening::lees(*weer), Tekenen::tekening(Tekenen::streken(tekening).streken));

        Pentekening kapot = tekening;
        // JSON has no infinity. One such value makes the whole drawing unwritable, rather than
        // being saved as something else.
        kapot.streken[0].punten[0].tijd = std::numeric_limits<double>::infinity();
        QCOMPARE(kapot.data(), std::nullopt);
    }

    void onleesbaarBestand_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("geen json") << QByteArray("\x08\x01\x12");
        QTest::newRow("zonder merk") << QByteArray(R"({"streken":[]})");
        QTest::newRow("latere versie") << QByteArray(R"({"palvaroTekening":2,"streken":[]})");
        // The strokes' JSON also has a list named streken, but not our mark, and so must not be
        // taken for a drawing.
        QTest::newRow("stroken json") << QByteArray(R"({"streken":[],"versie":1})");
        QTest::newRow("kleur te kort") << QByteArray(
            R"({"palvaroTekening":1,"streken":[{"inkt":"pen","kleur":[0,0,0],"transform":[1,0,0,0,1,0,0,0,1],"punten":[]}]})");
        // A point in our file is a row of nine numbers; three are not filled up with defaults.
        QTest::newRow("punt te kort") << QByteArray(
            R"({"palvaroTekening":1,"streken":[{"inkt":"pen","kleur":[0,0,0,1],"transform":[1,0,0,0,1,0,0,0,1],"punten":[[1,2,3]]}]})");
    }

    void onleesbaarBestand() {
        QFETCH(QByteArray, data);
        QCOMPARE(Pentekening::lees(data), std::nullopt);
        QCOMPARE(Tekenen::strekenData(data), std::nullopt);
    }

    // A drawing near both its bounds has a twin of twice its size (every value named, the positions
    // through the stroke's transform), over the drawing's own bound: it is stored and reads back, and
    // a later session finds the white sheet in it and uploads no other.
    void tweelingAanDeGrens() {
        if (!Geheugengrens::inKind(qint64(768) << 20))
            return;
        // Each point takes 63 bytes and a comma, so 249,000 of them make about 15.94 million
        // bytes, just over the 15 MiB (15,728,640) checked below.
        constexpr qsizetype punten = 249'000;
        const QByteArray punt = "[1,2,3,3,0.12345678901234,0.9876543210987,12.3456789012345,0,1]";
        QByteArray data = R"({"palvaroTekening":1,"streken":[{"inkt":"pen","kleur":[0,0,0,1],)"
                          R"("transform":[0.3333333333333333,0,0,0,0.3333333333333333,0,0,0,1],"punten":[)";
        data.reserve(data.size() + punten * (punt.size() + 1) + 8);
        for (qsizetype i = 0; i < punten; ++i)
            data += (i > 0 ? "," : "") + punt;
        data += "]}]}";
        // Checks the test's own premise: if the bounds or the point text change, it fails here
        // instead of going on with a drawing that is too small or refused.
        QVERIFY2(data.size() > (qsizetype(15) << 20) && !Tekening::isTeGroot(data),
                 qPrintable(QString::number(data.size())));

        // A failing QVERIFY returns from the slot at once. The destructor still empties the hooks
        // then, and being declared before the Opstelling, it does so after that is gone.
        struct Haken {
            Haken() { Tekenen::registreer(); }
            ~Haken() {
                Tekenomzetter::naarStreken = nullptr;
                Tekenomzetter::naarTekening = nullptr;
            }
        } haken;
        const QString les = u"L1_20251013"_s;
        Opstelling o;
        const auto opslag = std::make_shared<Nepbestandsopslag>(o.g);
        o.bestanden = opslag;
        const std::optional<QString> id = wacht(o.maak().bewaarTekening(data, les, true));
        QVERIFY(id);
        const QString tweelingpad = opslag->tekeningJsonPad(les, *id);
        const QByteArray tweeling = opslag->bestanden.value(tweelingpad);
        // The bound for a drawing must not be applied to its twin, or this one would never be
        // stored.
        QVERIFY2(tweeling.size() > Tekening::grootsteBestand, qPrintable(QString::number(tweeling.size())));
        const std::optional<Tekenstreken> gelezen = Tekenstreken::lees(tweeling);
        QVERIFY(gelezen && gelezen->isWitBlad());
        QCOMPARE(gelezen->streken.first().punten.size(), punten);
        // The transform scales by a third, so x = 1 becomes 1/3. Such long fractions are part of
        // what makes the twin so large.
        QCOMPARE(gelezen->streken.first().punten.first().x, 1.0 / 3);

        Administratie& later = o.maak();
        // Forgets the first session's upload of the twin, so that the log check below sees only
        // what the later session does.
        o.g->log.clear();
        QCOMPARE(wacht(later.haalTekeningOp(les, *id)), std::optional(data));
        QVERIFY(wacht(later.isWitBlad(les, *id)));
        // Work started in the background could still upload something. Let it finish and handle
        // its events first, or the check for no upload could pass too early.
        QThreadPool::globalInstance()->waitForDone();
        verwerkGebeurtenissen();
        QVERIFY2(!o.g->log.contains(u"laadOp "_s + tweelingpad), qPrintable(o.g->log.join(u'\n')));
        QCOMPARE(opslag->bestanden.value(tweelingpad), tweeling);
    }

    void registreer() {
        QVERIFY(!Tekenomzetter::naarStreken && !Tekenomzetter::naarTekening);
        Tekenen::registreer();
        QVERIFY(Tekenomzetter::naarStreken && Tekenomzetter::naarTekening);
        const QByteArray json =
            R"({"streken":[{"gereedschap":"stift","kleur":"#FFD60A80","punten":[]}],"versie":1})";
        // The only stroke has no points and is dropped, so the result is byte for byte the file of
        // an empty drawing.
        QCOMPARE(Tekenomzetter::naarTekening(json), Pentekening().data());
        QCOMPARE(Tekenomzetter::naarTekening("{"), std::nullopt);
        QCOMPARE(Tekenomzetter::naarStreken(*Pentekening().data()),
                 QByteArray(R"({"streken":[],"versie":1})"));
        Tekenomzetter::naarStreken = nullptr;
        Tekenomzetter::naarTekening = nullptr;
    }
};

// Guiless starts a QCoreApplication: enough for the event handling above, and no display is
// needed.
QTEST_GUILESS_MAIN(TekenenTest)
#include "TekenenTest.moc"
