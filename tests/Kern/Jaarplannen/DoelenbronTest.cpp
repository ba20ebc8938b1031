// The official goals file, the goals as the teacher sees them, and the lookups on them.
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Onderwijsdoel doel(const QString& id, qint64 graad, const QString& code,
                   std::optional<QString> richting = {}) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = graad;
    d.code = code;
    d.tekst = u"Tekst van "_s + id;
    d.richting = std::move(richting);
    return d;
}

Doelaanpassing eigenDoel(const QString& id, const QString& code, bool verborgen = false) {
    Doelaanpassing a;
    a.id = id;
    a.verborgen = verborgen;
    a.eigen = doel(u"ander-id"_s, 2, code);
    return a;
}

QStringList ids(const QList<Onderwijsdoel>& doelen) {
    QStringList uit;
    for (const Onderwijsdoel& d : doelen)
        uit.append(d.id);
    return uit;
}

} // namespace

class DoelenbronTest : public QObject {
    Q_OBJECT

private slots:
    // The file that ships with the core reads, and its goals hang together.
    void gebundeldBestandLeest() {
        const QList<Onderwijsdoel>& doelen = Onderwijsdoelen::officieleDoelen();
        QVERIFY(!doelen.isEmpty());
        QVERIFY(!Onderwijsdoelen::rubrieknamen().isEmpty());
        QCOMPARE(Onderwijsdoelen::officieleDoelenPerId().size(), doelen.size()); // unique ids
        for (const Onderwijsdoel& d : doelen) {
            QVERIFY(d.rubriek >= 0 && d.rubriek < Onderwijsdoelen::rubrieknamen().size());
            QVERIFY(!d.richting || genormaliseerdeRichting(d.richting) == d.richting);
        }
        for (const Criterium& c : Onderwijsdoelen::officieleCriteria())
            for (const QString& id : c.doelen) {
                QVERIFY(Onderwijsdoelen::officieleDoelenPerId().contains(id));
                QVERIFY(Onderwijsdoelen::criteriumVan(id).has_value());
            }
        QCOMPARE(&Doelenbron::gedeeld(), &Doelenbron::gedeeld());
        QCOMPARE(Doelenbron::gedeeld().officieleDoelen(), doelen);
        QCOMPARE(Doelenbron::gedeeld().richtingenVanGraad(4), QStringList({u"creerend"_s, u"vertolkend"_s}));
    }

    void bestandsvorm_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("leest");
        QTest::addColumn<int>("criteria");
        const QByteArray goed = R"({"id":"a","graad":1,"rubriek":0,"code":"D1.1","tekst":"T"})";
        QTest::newRow("zonder criteria")
            << QByteArray(R"({"rubrieken":["R"],"doelen":[)" + goed + "]}") << true << -1;
        QTest::newRow("met criteria")
            << QByteArray(
                   R"({"rubrieken":["R"],"doelen":[)" + goed +
                   R"(],"criteria":[{"id":"c","graad":1,"rubriek":0,"nummer":1,"tekst":"C","doelen":["a"]}]})")
            << true << 1;
        QTest::newRow("doel zonder code") << QByteArray(R"({"rubrieken":["R"],"doelen":[)" + goed +
                                                        R"(,{"id":"b","graad":1,"rubriek":0,"tekst":"T"}]})")
                                          << false << 0;
        QTest::newRow("zonder rubrieken") << QByteArray(R"({"doelen":[]})") << false << 0;
        QTest::newRow("geen json") << QByteArray("doelen") << false << 0;
    }
    void bestandsvorm() {
        QFETCH(QByteArray, json);
        QFETCH(bool, leest);
        QFETCH(int, criteria);
        try {
            const Onderwijsdoelen::Bestand b = Onderwijsdoelen::Bestand::lees(json);
            QVERIFY(leest);
            QCOMPARE(b.doelen.size(), 1);
            QCOMPARE(b.criteria.has_value(), criteria >= 0);
            if (b.criteria)
                QCOMPARE(b.criteria->size(), criteria);
        } catch (const std::exception&) {
            QVERIFY(!leest);
        }
    }

    void codevolgorde_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("eerst");
        QTest::newRow("getal, niet tekst") << u"D2.9"_s << u"D2.10"_s << true;
        QTest::newRow("rest na het getal") << u"D2.3.3a"_s << u"D2.3.3b"_s << true;
        QTest::newRow("minder delen eerst") << u"D2.3"_s << u"D2.3.1"_s << true;
        QTest::newRow("lege delen tellen niet") << u"A..1"_s << u"A.1."_s << false;
        QTest::newRow("gelijk") << u"D1"_s << u"D1"_s << false;
        QTest::newRow("hoofdletters eerst") << u"1B"_s << u"1a"_s << true;
    }
    void codevolgorde() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, eerst);
        QCOMPARE(::codevolgorde(doel(u"a"_s, 1, a), doel(u"b"_s, 1, b)), eerst);
    }

    void aanpassingenOpDeOfficieleDoelen() {
        const QList<Onderwijsdoel> officieel{doel(u"O1"_s, 2, u"D2.2"_s), doel(u"O2"_s, 2, u"D2.1"_s)};
        Doelaanpassing woorden;
        woorden.id = u"O1"_s;
        woorden.tekst = u"Eigen woorden"_s;
        Doelaanpassing verborgen;
        verborgen.id = u"O2"_s;
        verborgen.verborgen = true;
        const Doelenstand stand = bouwDoelenstand(
            officieel, {eigenDoel(u"O1"_s, u"E.0"_s), eigenDoel(u"eigen-B"_s, u"E.10"_s), woorden, verborgen,
                        eigenDoel(u"eigen-A"_s, u"E.9"_s), eigenDoel(u"eigen-C"_s, u"E.1"_s, true)});
        // Official order kept, hidden left out, own goals after them in code order.
        QCOMPARE(ids(stand.alle), QStringList({u"O1"_s, u"eigen-A"_s, u"eigen-B"_s}));
        QCOMPARE(stand.alle.first().tekst, u"Eigen woorden"_s);
        QCOMPARE(stand.alle.first().code, u"D2.2"_s);
        QCOMPARE(stand.perId.value(u"eigen-A"_s).soort, Onderwijsdoel::Soort::eigen);
        QVERIFY(stand.perId.contains(u"O2"_s) && stand.perId.contains(u"eigen-C"_s));
        // An own goal with an official goal's id is left out.
        QCOMPARE(stand.perId.value(u"O1"_s).graad, 2);
        QCOMPARE(stand.perId.value(u"O1"_s).code, u"D2.2"_s);
        QVERIFY(stand.isVerborgen(u"O2"_s));
        QCOMPARE(stand.aantalAanpassingen(), 5); // the later of two with one id counts
        QCOMPARE(stand.aanpassingen.value(u"O1"_s), woorden);
    }

    void herkomst() {
        Doelenbron bron({doel(u"O1"_s, 1, u"D1"_s), doel(u"O2"_s, 1, u"D2"_s), doel(u"O3"_s, 1, u"D3"_s)});
        Doelaanpassing bijgehouden{u"O1"_s, u"Mijn tekst"_s, false, u"Tekst van O1"_s, std::nullopt};
        Doelaanpassing verouderd{u"O2"_s, u"Mijn tekst"_s, false, u"Oude officiële tekst"_s, std::nullopt};
        Doelaanpassing alleenVerborgen{u"O3"_s, std::nullopt, true, std::nullopt, std::nullopt};
        Doelaanpassing onthouden{u"X"_s, std::nullopt, false, u"iets"_s, std::nullopt};
        QSignalSpy stand(&bron, &Doelenbron::standGewijzigd);
        bron.pasToe({bijgehouden, verouderd, alleenVerborgen, onthouden, eigenDoel(u"eigen-1"_s, u"E1"_s)});
        QCOMPARE(stand.count(), 1);
        QCOMPARE(bron.herkomst(u"O1"_s), Doelherkomst::aangepast(false));
        QCOMPARE(bron.herkomst(u"O2"_s), Doelherkomst::aangepast(true));
        QCOMPARE(bron.herkomst(u"O3"_s), Doelherkomst::officieel());
        QCOMPARE(bron.herkomst(u"eigen-1"_s), Doelherkomst::eigen());
        QCOMPARE(bron.herkomst(u"onbekend"_s), Doelherkomst::officieel());
        QVERIFY(!bron.heeftEigenFormulering(u"O3"_s));
        QCOMPARE(bron.stand().aantalAanpassingen(), 4);
        QCOMPARE(bron.doelMetId(u"O3"_s)->id, u"O3"_s); // hidden, still found
        QCOMPARE(bron.doelMetId(u"onbekend"_s), std::nullopt);
    }

    void doelenPerGraadEnRichting() {
        Doelenbron bron({doel(u"A"_s, 4, u"1"_s), doel(u"V"_s, 4, u"2"_s, u"vertolkend"_s),
                         doel(u"C"_s, 4, u"3"_s, u"creerend"_s), doel(u"V5"_s, 5, u"4"_s),
                         doel(u"B"_s, 2, u"5"_s)});
        QCOMPARE(ids(bron.doelenVoorGraad(4, std::nullopt)), QStringList({u"A"_s}));
        QCOMPARE(ids(bron.doelenVoorGraad(4, u"Dans"_s)), QStringList({u"A"_s}));
        QCOMPARE(ids(bron.doelenVoorGraad(4, u"Creërend"_s)), QStringList({u"A"_s, u"C"_s}));
        QCOMPARE(ids(bron.doelenVoorGraad(5, u"creërend"_s)), QStringList({u"A"_s, u"V"_s}));
        QVERIFY(!bron.heeftRichtingen(2));
        QCOMPARE(bron.aanwezigeGraden(), QList<qint64>({2, 4, 5}));

        Doelaanpassing verborgen{u"B"_s, std::nullopt, true, std::nullopt, std::nullopt};
        bron.pasToe({verborgen});
        QCOMPARE(bron.aanwezigeGraden(), QList<qint64>({4, 5}));
        QVERIFY(bron.doelenVoorGraad(2, std::nullopt).isEmpty());
        QCOMPARE(ids(bron.stand().doelenMetVerborgen(2, std::nullopt)), QStringList({u"B"_s}));
        QCOMPARE(bron.stand().doelenMetVerborgen(4, u"Vertolkend"_s).size(), 2);
    }
};

QTEST_GUILESS_MAIN(DoelenbronTest)
#include "DoelenbronTest.moc"
