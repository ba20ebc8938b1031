// The stroke twin: its exact bytes, what counts as readable, how far a point may lie, the paper it records
// and equality.
#include "Kern/Materiaal/Tekenstreken.h"

#include "Geheugengrens.h"
#include "Kern/Materiaal/Tekening.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

Tekenstreken vasteTekening(bool witBlad) {
    Tekenstreken::Streek pen{
        u"pen"_s, u"#000000FF"_s, {{10, 20.5, 3, 1, 1, 0}, {0.1, 1.0 / 3, 2.7, 0.55, 0.5, 0.016}}};
    Tekenstreken::Streek leeg{u"stift"_s, u"#FFD60A80"_s, {}};
    return Tekenstreken(1, {pen, leeg}, witBlad);
}

const QByteArray punt = R"({"breedte":1,"dekking":1,"druk":1,"tijd":0,"x":1,"y":2})";

} // namespace

class TekenstrekenTest : public QObject {
    Q_OBJECT

private slots:
    // Keys ascending at every level, compact, the paper only on a white sheet, the same bytes each time.
    void jsonVanVasteTekening() {
        const Tekenstreken balk = vasteTekening(false);
        QCOMPARE(balk.papier, std::nullopt);
        const std::optional<QByteArray> json = balk.json();
        QVERIFY(json);
        QCOMPARE(*json,
                 QByteArray(R"({"streken":[{"gereedschap":"pen","kleur":"#000000FF","punten":[)"
                            R"({"breedte":3,"dekking":1,"druk":1,"tijd":0,"x":10,"y":20.5},)"
                            R"({"breedte":2.7,"dekking":0.5,"druk":0.55,"tijd":0.016,"x":0.1,)"
                            R"("y":0.3333333333333333}]},)"
                            R"({"gereedschap":"stift","kleur":"#FFD60A80","punten":[]}],"versie":1})"));
        QCOMPARE(balk.json(), json);
        QCOMPARE(Tekenstreken::lees(*json), balk);

        const Tekenstreken wit = vasteTekening(true);
        QVERIFY(wit.isWitBlad());
        QVERIFY(wit.json()->startsWith(R"({"papier":"wit","streken":)"));
        QCOMPARE(Tekenstreken::lees(*wit.json()), wit);
        QCOMPARE(Tekenstreken(1, {}, false).json(), QByteArray(R"({"streken":[],"versie":1})"));
    }

    // Every finite double reads back as itself, positions and widths within reach of the sheet; a
    // value that is not finite gives no JSON at all.
    void getallen() {
        const double waarden[] = {1e-300,
                                  -0.1,
                                  123456789.123456789,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  2.0 / 3};
        for (const double v : waarden) {
            const double plek = std::clamp(v, -Tekening::verste, Tekening::verste);
            const Tekenstreken t(1, {{u"pen"_s, u"#000000FF"_s, {{plek, -plek, plek, v, v, v}}}}, false);
            QCOMPARE(Tekenstreken::lees(*t.json()), t);
        }
        for (const double v :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            const Tekenstreken t(1, {{u"pen"_s, u"#000000FF"_s, {{1, 2, 3, 1, 1, v}}}}, false);
            QCOMPARE(t.json(), std::nullopt);
        }
    }

    // A point far out in a damaged file comes back at the edge of reach, so no picture or sheet is sized
    // from it; the rest of the drawing stays as it was.
    void verrePuntenBegrensd() {
        const QByteArray json =
            R"({"versie":1,"streken":[{"gereedschap":"pen","kleur":"x","punten":[)"
            R"({"breedte":1e300,"dekking":0.5,"druk":1e300,"tijd":0,"x":1e300,"y":-1e300},)"
            R"({"breedte":2,"dekking":1,"druk":1,"tijd":0.1,"x":60000,"y":-99999.5}]}]})";
        const std::optional<Tekenstreken> streken = Tekenstreken::lees(json);
        QVERIFY(streken);
        const QList<Tekenstreken::Punt>& p = streken->streken.first().punten;
        QCOMPARE(p[0].x, Tekening::verste);
        QCOMPARE(p[0].y, -Tekening::verste);
        QCOMPARE(p[0].breedte, Tekening::verste);
        QCOMPARE(p[0].druk, 1e300);
        QCOMPARE(p[1].x, 60000.0);
        QCOMPARE(p[1].y, -99999.5);
    }

    void lees_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("leesbaar");
        QTest::addColumn<bool>("wit");
        const QByteArray streek = R"({"gereedschap":"pen","kleur":"#000000FF","punten":[)" + punt + "]}";
        QTest::newRow("wit") << QByteArray(R"({"versie":1,"streken":[],"papier":"wit"})") << true << true;
        QTest::newRow("notenbalk") << R"({"versie":1,"streken":[)" + streek + "]}" << true << false;
        QTest::newRow("versie 7") << R"({"versie":7,"streken":[)" + streek + "]}" << true << false;
        QTest::newRow("onbekende sleutels")
            << QByteArray(
                   R"({"versie":1,"later":{"a":1},"streken":[{"gereedschap":"pen","kleur":"x","punten":[{"breedte":1,"dekking":1,"druk":1,"tijd":0,"x":1,"y":2,"hoek":3}],"z":0}]})")
            << true << false;
        QTest::newRow("getal met exponent")
            << QByteArray(
                   R"({"versie":1,"streken":[{"gereedschap":"pen","kleur":"x","punten":[{"breedte":1e0,"dekking":1.0,"druk":1,"tijd":0,"x":1,"y":2}]}]})")
            << true << false;
        QTest::newRow("papier null") << QByteArray(R"({"versie":1,"streken":[],"papier":null})") << true
                                     << false;
        QTest::newRow("papier Wit") << QByteArray(R"({"versie":1,"streken":[],"papier":"Wit"})") << true
                                    << false;
        QTest::newRow("papier geen tekst")
            << QByteArray(R"({"versie":1,"streken":[],"papier":1})") << false << false;
        QTest::newRow("versie gebroken") << QByteArray(R"({"versie":1.5,"streken":[]})") << false << false;
        QTest::newRow("versie tekst") << QByteArray(R"({"versie":"1","streken":[]})") << false << false;
        QTest::newRow("zonder versie") << QByteArray(R"({"streken":[]})") << false << false;
        QTest::newRow("zonder streken") << QByteArray(R"({"versie":1})") << false << false;
        QTest::newRow("streek geen object") << QByteArray(R"({"versie":1,"streken":[1]})") << false << false;
        QTest::newRow("streek zonder kleur")
            << QByteArray(R"({"versie":1,"streken":[{"gereedschap":"pen","punten":[]}]})") << false << false;
        QTest::newRow("gereedschap geen tekst")
            << QByteArray(R"({"versie":1,"streken":[{"gereedschap":1,"kleur":"x","punten":[]}]})") << false
            << false;
        QTest::newRow("punten geen lijst")
            << QByteArray(R"({"versie":1,"streken":[{"gereedschap":"pen","kleur":"x","punten":{}}]})")
            << false << false;
        QTest::newRow("punt zonder tijd")
            << QByteArray(
                   R"({"versie":1,"streken":[{"gereedschap":"pen","kleur":"x","punten":[{"breedte":1,"dekking":1,"druk":1,"x":1,"y":2}]}]})")
            << false << false;
        QTest::newRow("x als tekst")
            << QByteArray(
                   R"({"versie":1,"streken":[{"gereedschap":"pen","kleur":"x","punten":[{"breedte":1,"dekking":1,"druk":1,"tijd":0,"x":"1","y":2}]}]})")
            << false << false;
        QTest::newRow("lijst") << QByteArray("[]") << false << false;
        QTest::newRow("leeg") << QByteArray() << false << false;
    }

    void lees() {
        QFETCH(QByteArray, json);
        QFETCH(bool, leesbaar);
        QFETCH(bool, wit);
        const std::optional<Tekenstreken> streken = Tekenstreken::lees(json);
        QCOMPARE(streken.has_value(), leesbaar);
        QCOMPARE(streken && streken->isWitBlad(), wit);
        // Written again, it reads back the same.
        if (streken)
            QCOMPARE(Tekenstreken::lees(*streken->json()), streken);
    }

    // A twin holding more than a twin may is not read, in a child whose memory is far under what
    // reading it would take; the most points a drawing may have still read.
    void teGrootWordtNietGelezen_data() {
        QTest::addColumn<qsizetype>("punten");
        QTest::addColumn<QByteArray>("punt");
        QTest::addColumn<bool>("leesbaar");
        const QByteArray klein = R"({"breedte":1,"dekking":1,"druk":1,"tijd":0,"x":1,"y":1})";
        // Within the points, but each with a key of its own that makes the file larger than any twin.
        QTest::newRow("groter dan een tweeling mag")
            << Tekening::meestePunten - 1
            << klein.chopped(1) + ",\"opmerking\":\"" + QByteArray(160, 'x') + "\"}" << false;
        QTest::newRow("te veel punten") << Tekening::meestePunten + 1 << klein << false;
        QTest::newRow("zoveel als mag") << Tekening::meestePunten - 1 << klein << true;
    }
    void teGrootWordtNietGelezen() {
        QFETCH(qsizetype, punten);
        QFETCH(QByteArray, punt);
        QFETCH(bool, leesbaar);
        if (!Geheugengrens::inKind(qint64(192) << 20))
            return;
        QByteArray json = R"({"versie":1,"streken":[{"gereedschap":"pen","kleur":"#000000FF","punten":[)";
        json.reserve(json.size() + punten * (punt.size() + 1) + 8);
        for (qsizetype i = 0; i < punten; ++i)
            json += (i > 0 ? "," : "") + punt;
        json += "]}]}";
        const std::optional<Tekenstreken> streken = Tekenstreken::lees(json);
        QCOMPARE(streken.has_value(), leesbaar);
        if (streken)
            QCOMPARE(streken->streken.first().punten.size(), punten);
    }

    // The twin's bound follows from the points a drawing may have: the most of them, every number at
    // the longest JSON writes and the longest ink, on a white sheet, is a twin within it that reads.
    void langsteTweelingWordtGelezen() {
        if (!Geheugengrens::inKind(qint64(640) << 20))
            return;
        const double lang = -std::numeric_limits<double>::min(); // "-2.2250738585072014e-308"
        Tekenstreken::Streek streek{u"waterverf"_s, u"#FFFFFFFF"_s, {}};
        streek.punten.fill({lang, lang, lang, lang, lang, lang}, Tekening::meestePunten - 1);
        std::optional<QByteArray> json = Tekenstreken(1, {std::move(streek)}, true).json();
        QVERIFY(json);
        QVERIFY2(json->size() > Tekening::grootsteTweeling - 2048, qPrintable(QString::number(json->size())));
        QVERIFY2(!Tekening::isTeGroteTweeling(*json), qPrintable(QString::number(json->size())));
        const std::optional<Tekenstreken> gelezen = Tekenstreken::lees(*json);
        QVERIFY(gelezen);
        QVERIFY(gelezen->isWitBlad());
        QCOMPARE(gelezen->streken.first().punten.size(), Tekening::meestePunten - 1);
        QCOMPARE(gelezen->streken.first().punten.last().tijd, lang);
    }

    // Equal and hashed over every field, the presence of the paper included.
    void gelijkheid() {
        const Tekenstreken basis = vasteTekening(false);
        QList<Tekenstreken> anders;
        for (int i = 0; i < 9; ++i)
            anders.append(basis);
        anders[0].versie = 2;
        anders[1].papier = u""_s;
        anders[2].papier = Tekenstreken::wit;
        anders[3].streken[0].gereedschap = u"potlood"_s;
        anders[4].streken[0].kleur = u"#000000FE"_s;
        anders[5].streken[0].punten[1].tijd = 0.017;
        anders[6].streken[0].punten[1].druk = 0.5;
        anders[7].streken[1].punten.append(Tekenstreken::Punt{});
        anders[8].streken.removeLast();
        QSet<size_t> hashes{qHash(basis)};
        for (const Tekenstreken& t : std::as_const(anders)) {
            QVERIFY(t != basis);
            hashes.insert(qHash(t));
        }
        QCOMPARE(hashes.size(), anders.size() + 1);
        QCOMPARE(qHash(vasteTekening(false)), qHash(basis));
    }
};

QTEST_GUILESS_MAIN(TekenstrekenTest)
#include "TekenstrekenTest.moc"
