// The official goals file, the goals as the teacher sees them, and the lookups on them.
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include "Kern/Basis/Kernbundel.h"

#include "Metatypen.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sets no kind or rubric, so those keep the defaults of the struct. The text follows from the id,
// which lets a test predict the official wording: O1 gives "Tekst van O1".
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

// The goal inside deliberately carries another id than the adjustment. The tests expect to find it
// under the id of the adjustment, so a snapshot that took over "ander-id" would fail. Its grade is
// 2 unless a caller changes it.
Doelaanpassing eigenDoel(const QString& id, const QString& code, bool verborgen = false) {
    Doelaanpassing a;
    a.id = id;
    a.verborgen = verborgen;
    a.eigen = doel(u"ander-id"_s, 2, code);
    return a;
}

QStringList idsVan(const QList<Onderwijsdoel>& doelen) {
    QStringList uit;
    for (const Onderwijsdoel& d : doelen)
        uit.append(d.id);
    return uit;
}

// "id:tekst" of each goal, to see both order and wording.
QStringList metTekst(const QList<Onderwijsdoel>& doelen) {
    QStringList uit;
    for (const Onderwijsdoel& d : doelen)
        uit.append(d.id + u':' + d.tekst);
    return uit;
}

// Only own words, without a remembered official text. Such an adjustment can never be reported as
// outdated, because there is nothing to compare the current official text with.
Doelaanpassing woorden(const QString& id, const QString& tekst) {
    return Doelaanpassing{id, tekst, false, std::nullopt, std::nullopt};
}

// Hides a goal without touching its wording, so the goal keeps its official origin.
Doelaanpassing verborgen(const QString& id) {
    return Doelaanpassing{id, std::nullopt, true, std::nullopt, std::nullopt};
}

// Dereferencing `eigen` is allowed here because eigenDoel always fills it.
Doelaanpassing eigen(const QString& id, const QString& code, const QString& tekst, bool verborgen = false) {
    Doelaanpassing a = eigenDoel(id, code, verborgen);
    a.eigen->tekst = tekst;
    return a;
}

// Grade 4 with both directions, a hidden goal and an own goal whose code sorts before the official
// ones; grades 2 and 5 besides.
void metRichtingen(Doelenbron& bron) {
    // The helper makes own goals of grade 2, so the grade is raised to put this one among the
    // directions. Its code "0" sorts before "1", yet the tests expect it after the official goals.
    Doelaanpassing eigenVier = eigen(u"eigen-E"_s, u"0"_s, u"Eigen"_s);
    eigenVier.eigen->graad = 4;
    bron.pasToe({verborgen(u"H"_s), eigenVier});
}

// A has no direction and so fits every choice in grade 4, while V and C each fit one. V5 is the
// only goal of grade 5, which shows whether a lookup really reads grade 5 or turns to grade 4.
QList<Onderwijsdoel> officieelMetRichtingen() {
    return {doel(u"A"_s, 4, u"1"_s),
            doel(u"V"_s, 4, u"2"_s, u"vertolkend"_s),
            doel(u"C"_s, 4, u"3"_s, u"creerend"_s),
            doel(u"H"_s, 4, u"4"_s),
            doel(u"V5"_s, 5, u"5"_s),
            doel(u"B"_s, 2, u"6"_s)};
}

// Reads the raw JSON apart from the parser under test, so the two can be compared. JSON that does
// not parse gives an empty object, which the size checks in the test then catch.
QJsonObject gebundeldeJson() {
    return QJsonDocument::fromJson(Kernbundel::gedeeld().lees(u"onderwijsdoelen", u"json")).object();
}

} // namespace

// Lets QTest store the type in a data column and fetch it again. It has to stand outside every
// namespace and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(Doelherkomst)

class DoelenbronTest : public QObject {
    Q_OBJECT

private slots:
    // The file that ships with the core reads, and its goals hang together.
    void gebundeldBestandLeest() {
        const QList<Onderwijsdoel>& doelen = Onderwijsdoelen::officieleDoelen();
        QVERIFY(!doelen.isEmpty());
        QVERIFY(!Onderwijsdoelen::rubrieknamen().isEmpty());
        // The hash holds one entry per id, so a double id would make it smaller than the list.
        QCOMPARE(Onderwijsdoelen::officieleDoelenPerId().size(), doelen.size()); // unique ids
        for (const Onderwijsdoel& d : doelen) {
            QVERIFY(d.rubriek >= 0 && d.rubriek < Onderwijsdoelen::rubrieknamen().size());
            // A stored direction must already be in its normalised form, such as "creerend", since
            // normalising it again may not change it.
            QVERIFY(!d.richting || genormaliseerdeRichting(d.richting) == d.richting);
        }
        // Checks that no criterion points to a goal that does not exist, and that the lookup from
        // goal to criterion knows each listed id.
        for (const Criterium& c : Onderwijsdoelen::officieleCriteria())
            for (const QString& id : c.doelen) {
                QVERIFY(Onderwijsdoelen::officieleDoelenPerId().contains(id));
                QVERIFY(Onderwijsdoelen::criteriumVan(id).has_value());
            }
        // Comparing addresses proves that both calls give the same object and not two equal ones.
        QCOMPARE(&Doelenbron::gedeeld(), &Doelenbron::gedeeld());
        QCOMPARE(Doelenbron::gedeeld().officieleDoelen(), doelen);
        QCOMPARE(Doelenbron::gedeeld().richtingenVoorGraad(4), QStringList({u"creerend"_s, u"vertolkend"_s}));
    }

    // Nothing of the shipped file is dropped on the way: every goal, rubric and criterion it holds is
    // read, and every goal a criterion lists finds its criterion.
    void gebundeldBestandLeestVolledig() {
        // Any warning during the rest of this test makes it fail, so an entry that is skipped with
        // only a message is noticed as well.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        const QJsonObject json = gebundeldeJson();
        const QJsonArray doelen = json.value(u"doelen"_s).toArray();
        const QJsonArray criteria = json.value(u"criteria"_s).toArray();
        // Without a lower bound, an empty array on both sides would satisfy the comparisons below
        // without checking anything.
        QVERIFY(doelen.size() >= 10);
        QVERIFY(!criteria.isEmpty());

        // Reads the file afresh from the bundle, to compare with the goals that the static
        // functions hand out.
        const std::optional<Onderwijsdoelen::Bestand> bestand =
            Onderwijsdoelen::Bestand::uitBundel(Kernbundel::gedeeld());
        QVERIFY(bestand);
        QCOMPARE(bestand->doelen, Onderwijsdoelen::officieleDoelen());
        QCOMPARE(Onderwijsdoelen::officieleDoelen().size(), doelen.size());
        QCOMPARE(Onderwijsdoelen::rubrieknamen().size(), json.value(u"rubrieken"_s).toArray().size());
        QCOMPARE(Onderwijsdoelen::officieleCriteria().size(), criteria.size());
        // Goals are compared by position, so the parser has to keep the order of the file. The
        // size check above ends the test on a difference, which keeps at(i) within range.
        for (qsizetype i = 0; i < doelen.size(); ++i) {
            const QJsonObject ruw = doelen.at(i).toObject();
            const Onderwijsdoel& d = Onderwijsdoelen::officieleDoelen().at(i);
            QCOMPARE(d.id, ruw.value(u"id"_s).toString());
            QCOMPARE(d.tekst, ruw.value(u"tekst"_s).toString());
            // A goal without the key "soort" counts as "basis", so the raw side needs the same
            // default.
            QCOMPARE(Onderwijsdoel::ruweWaarde(d.soort), ruw.value(u"soort"_s).toString(u"basis"_s));
        }
        // Every leerplan goal needs a criterion; other kinds may go without. The count afterwards
        // makes sure that the loop has checked at least one goal.
        int leerplandoelen = 0;
        for (const Onderwijsdoel& d : Onderwijsdoelen::officieleDoelen()) {
            if (d.soort != Onderwijsdoel::Soort::leerplan)
                continue;
            ++leerplandoelen;
            QVERIFY2(Onderwijsdoelen::criteriumVan(d.id), qPrintable(d.id));
        }
        QVERIFY(leerplandoelen > 0);
        for (const QJsonValue& c : criteria)
            for (const QJsonValue& id : c.toObject().value(u"doelen"_s).toArray())
                QVERIFY2(Onderwijsdoelen::criteriumVan(id.toString()), qPrintable(id.toString()));
    }

    // A goals file that does not read leaves a line on the console, whatever the reason.
    void onleesbaarBestandMeldt_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("leest");
        // A null QByteArray means that no file is written at all, which differs from a file with
        // unusable content such as "{".
        QTest::newRow("ontbreekt") << QByteArray() << false;
        QTest::newRow("geen json") << QByteArray("{") << false;
        QTest::newRow("een doel zonder code")
            << QByteArray(R"({"rubrieken":["R"],"doelen":[{"id":"a","graad":1,"rubriek":0,"tekst":"T"}]})")
            << false;
        QTest::newRow("goed") << QByteArray(R"({"rubrieken":["R"],"doelen":[]})") << true;
    }

    void onleesbaarBestandMeldt() {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, leest);
        QTemporaryDir map;
        QVERIFY(map.isValid());
        if (!inhoud.isNull()) {
            QFile bestand(map.filePath(u"onderwijsdoelen.json"_s));
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            bestand.write(inhoud);
        }
        // The expectation has to be set before the read. ignoreMessage does more than silence the
        // warning: the test also fails when the message never comes. A good file, on the other
        // hand, may not warn at all.
        if (leest)
            QTest::failOnWarning(QRegularExpression(u".*"_s));
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Onderwijsdoelen niet gelezen: .+"_s));
        // Each row gets its own temporary folder as bundle, so the shared bundle plays no part
        // here.
        QCOMPARE(Onderwijsdoelen::Bestand::uitBundel(Kernbundel(map.path())).has_value(), leest);
    }

    void eersteVanEenIdWint() {
        // Goal b is listed by both criteria. c1 comes first in the list and keeps it, while a and
        // c show that the other ids go to their own criterion.
        const Criterium c1{u"c1"_s, 4, std::nullopt, 0, 1, u"Een"_s, {u"a"_s, u"b"_s}};
        const Criterium c2{u"c2"_s, 4, std::nullopt, 0, 2, u"Twee"_s, {u"b"_s, u"c"_s}};
        const QHash<QString, Criterium> perDoel = Onderwijsdoelen::criteriumPerDoel({c1, c2});
        QCOMPARE(perDoel.value(u"a"_s).id, u"c1"_s);
        QCOMPARE(perDoel.value(u"b"_s).id, u"c1"_s);
        QCOMPARE(perDoel.value(u"c"_s).id, u"c2"_s);

        Onderwijsdoel eerste = doel(u"a"_s, 1, u"1"_s);
        eerste.tekst = u"eerste"_s;
        Onderwijsdoel tweede = doel(u"a"_s, 1, u"2"_s);
        tweede.tekst = u"tweede"_s;
        QCOMPARE(Onderwijsdoelen::doelenPerId({eerste, tweede}).value(u"a"_s).tekst, u"eerste"_s);
        // The official wording by id is the first, also for a source over such a list; its snapshot
        // keeps both in `alle`.
        Doelenbron bron({eerste, tweede});
        // The remembered official text is "eerste". Were the second goal taken as the official
        // one, "tweede" would differ from it and the origin would be aangepast(true).
        bron.pasToe({Doelaanpassing{u"a"_s, u"mijn"_s, false, u"eerste"_s, std::nullopt}});
        QCOMPARE(bron.herkomst(u"a"_s), Doelherkomst::aangepast(false));
        QCOMPARE(metTekst(bron.stand().alle), QStringList({u"a:mijn"_s, u"a:mijn"_s}));
    }

    void bestandsvorm_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("leest");
        QTest::addColumn<int>("criteria");
        // One complete goal that the rows reuse, so each faulty row differs from a good file in a
        // single respect.
        const QByteArray goed = R"({"id":"a","graad":1,"rubriek":0,"code":"D1.1","tekst":"T"})";
        // The number -1 stands for a file without the key "criteria"; 0 in a row that reads means
        // that the list is present but empty. Rows that do not read never get to this column.
        QTest::newRow("zonder criteria")
            << QByteArray(R"({"rubrieken":["R"],"doelen":[)" + goed + "]}") << true << -1;
        QTest::newRow("met criteria")
            << QByteArray(
                   R"({"rubrieken":["R"],"doelen":[)" + goed +
                   R"(],"criteria":[{"id":"c","graad":1,"rubriek":0,"nummer":1,"tekst":"C","doelen":["a"]}]})")
            << true << 1;
        // One bad goal makes the whole file fail, even with a good one before it; it is not
        // skipped.
        QTest::newRow("doel zonder code") << QByteArray(R"({"rubrieken":["R"],"doelen":[)" + goed +
                                                        R"(,{"id":"b","graad":1,"rubriek":0,"tekst":"T"}]})")
                                          << false << 0;
        QTest::newRow("zonder rubrieken") << QByteArray(R"({"doelen":[]})") << false << 0;
        QTest::newRow("geen json") << QByteArray("doelen") << false << 0;
        QTest::newRow("geen object") << QByteArray("[]") << false << 0;
        QTest::newRow("zonder doelen") << QByteArray(R"({"rubrieken":["R"]})") << false << 0;
        QTest::newRow("rubriek die geen tekst is")
            << QByteArray(R"({"rubrieken":["R",1],"doelen":[)" + goed + "]}") << false << 0;
        // The kind is matched exactly: "Basis" is not "basis", and it does not fall back on the
        // default for a missing key.
        QTest::newRow("soort met hoofdletter")
            << QByteArray(R"({"rubrieken":["R"],"doelen":[{"id":"a","graad":1,"soort":"Basis","rubriek":0,)"
                          R"("code":"D1.1","tekst":"T"}]})")
            << false << 0;
        QTest::newRow("criterium zonder nummer")
            << QByteArray(R"({"rubrieken":["R"],"doelen":[)" + goed +
                          R"(],"criteria":[{"id":"c","graad":1,"rubriek":0,"tekst":"C","doelen":["a"]}]})")
            << false << 0;
        QTest::newRow("criteria geen lijst")
            << QByteArray(R"({"rubrieken":["R"],"doelen":[)" + goed + R"(],"criteria":{}})") << false << 0;
        // An unknown key such as "versie" is ignored, and an empty list stays a present list.
        QTest::newRow("lege criteria en onbekende sleutels")
            << QByteArray(R"({"versie":3,"rubrieken":["R"],"doelen":[)" + goed + R"(],"criteria":[]})")
            << true << 0;
    }
    void bestandsvorm() {
        QFETCH(QByteArray, json);
        QFETCH(bool, leest);
        QFETCH(int, criteria);
        // lees reports failure by throwing. When a bad file does read, QVERIFY(leest) fails; when
        // a good file throws, the check in the catch does.
        try {
            const Onderwijsdoelen::Bestand b = Onderwijsdoelen::Bestand::lees(json);
            QVERIFY(leest);
            // Every row that should read contains exactly one goal, so this number needs no
            // column.
            QCOMPARE(b.doelen.size(), 1);
            QCOMPARE(b.criteria.has_value(), criteria >= 0);
            if (b.criteria)
                QCOMPARE(b.criteria->size(), criteria);
        } catch (const std::exception&) {
            QVERIFY(!leest);
        }
    }

    // The order is a strict "comes before", so equal codes give false. Stable sorting relies on
    // that to leave such goals in place.
    void codevolgorde_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("eerst");
        // As text "10" would come before "9"; as numbers 9 < 10, so D2.9 goes first.
        QTest::newRow("getal, niet tekst") << u"D2.9"_s << u"D2.10"_s << true;
        QTest::newRow("rest na het getal") << u"D2.3.3a"_s << u"D2.3.3b"_s << true;
        QTest::newRow("minder delen eerst") << u"D2.3"_s << u"D2.3.1"_s << true;
        // Both codes come down to the parts A and 1, so neither comes first.
        QTest::newRow("lege delen tellen niet") << u"A..1"_s << u"A.1."_s << false;
        QTest::newRow("gelijk") << u"D1"_s << u"D1"_s << false;
        // After the equal number 1 the rest is compared by character value, where B (66) is lower
        // than a (97).
        QTest::newRow("hoofdletters eerst") << u"1B"_s << u"1a"_s << true;
    }
    void codevolgorde() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, eerst);
        // The leading :: is needed because this test method has the same name and hides the free
        // function inside the class.
        QCOMPARE(::codevolgorde(doel(u"a"_s, 1, a), doel(u"b"_s, 1, b)), eerst);
    }

    void aanpassingenOpDeOfficieleDoelen() {
        const QList<Onderwijsdoel> officieel{doel(u"O1"_s, 2, u"D2.2"_s), doel(u"O2"_s, 2, u"D2.1"_s)};
        // These locals hide the helper functions of the same name for the rest of the method, so
        // the fields are filled in by hand.
        Doelaanpassing woorden;
        woorden.id = u"O1"_s;
        woorden.tekst = u"Eigen woorden"_s;
        Doelaanpassing verborgen;
        verborgen.id = u"O2"_s;
        verborgen.verborgen = true;
        // Six adjustments with five different ids: O1 occurs first as an own goal and later with
        // own words. The own goals are given as E.10, E.9 and E.1, so their order in the result
        // can only come from sorting.
        const Doelenstand stand = bouwDoelenstand(
            officieel, {eigenDoel(u"O1"_s, u"E.0"_s), eigenDoel(u"eigen-B"_s, u"E.10"_s), woorden, verborgen,
                        eigenDoel(u"eigen-A"_s, u"E.9"_s), eigenDoel(u"eigen-C"_s, u"E.1"_s, true)});
        // Official order kept, hidden left out, own goals after them in code order.
        QCOMPARE(idsVan(stand.alle), QStringList({u"O1"_s, u"eigen-A"_s, u"eigen-B"_s}));
        QCOMPARE(stand.alle.first().tekst, u"Eigen woorden"_s);
        QCOMPARE(stand.alle.first().code, u"D2.2"_s);
        QCOMPARE(stand.perId.value(u"eigen-A"_s).soort, Onderwijsdoel::Soort::eigen);
        // Hidden goals disappear from `alle` but stay in `perId`, so a reference to a hidden goal
        // can still be resolved.
        QVERIFY(stand.perId.contains(u"O2"_s) && stand.perId.contains(u"eigen-C"_s));
        // An own goal with an official goal's id is left out.
        QCOMPARE(stand.perId.value(u"O1"_s).graad, 2);
        QCOMPARE(stand.perId.value(u"O1"_s).code, u"D2.2"_s);
        QVERIFY(stand.isVerborgen(u"O2"_s));
        QCOMPARE(stand.aantalAanpassingen(), 5); // the later of two with one id counts
        QCOMPARE(stand.aanpassingen.value(u"O1"_s), woorden);
    }

    void doelenstand_data() {
        QTest::addColumn<QList<Doelaanpassing>>("aanpassingen");
        QTest::addColumn<QStringList>("alle");
        QTest::addColumn<QStringList>("perId"); // sorted
        QTest::addColumn<int>("aantal");
        // O1 has code D2.2 and O2 has D2.1, so this order shows that official goals keep their
        // place and are not sorted by code.
        const QStringList officieel{u"O1:o1"_s, u"O2:o2"_s};
        QTest::newRow("geen aanpassingen") << QList<Doelaanpassing>() << officieel << officieel << 0;
        QTest::newRow("eigen woorden op hun plaats")
            << QList{woorden(u"O2"_s, u"mijn"_s)} << QStringList{u"O1:o1"_s, u"O2:mijn"_s}
            << QStringList{u"O1:o1"_s, u"O2:mijn"_s} << 1;
        // The later adjustment replaces the earlier one completely; the two are not merged. So O1
        // is hidden, its own words are gone, and `perId` shows the official text o1 again.
        QTest::newRow("later verbergt zonder woorden")
            << QList{woorden(u"O1"_s, u"mijn"_s), verborgen(u"O1"_s)} << QStringList{u"O2:o2"_s} << officieel
            << 1;
        QTest::newRow("later geeft woorden")
            << QList{verborgen(u"O1"_s), woorden(u"O1"_s, u"mijn"_s)} << QStringList{u"O1:mijn"_s, u"O2:o2"_s}
            << QStringList{u"O1:mijn"_s, u"O2:o2"_s} << 1;
        // A.9 precedes A.10 by number. eigen-C is hidden, so it is absent from `alle` but present
        // in `perId`, and it counts as an adjustment.
        QTest::newRow("eigen doelen na de officiele, in codevolgorde")
            << QList{eigen(u"eigen-B"_s, u"A.10"_s, u"b"_s), eigen(u"eigen-A"_s, u"A.9"_s, u"a"_s),
                     eigen(u"eigen-C"_s, u"A.1"_s, u"c"_s, true)}
            << QStringList{u"O1:o1"_s, u"O2:o2"_s, u"eigen-A:a"_s, u"eigen-B:b"_s}
            << QStringList{u"O1:o1"_s, u"O2:o2"_s, u"eigen-A:a"_s, u"eigen-B:b"_s, u"eigen-C:c"_s} << 3;
        // The official goal wins and nothing of the own goal shows, yet the adjustment itself is
        // still counted.
        QTest::newRow("eigen doel met het id van een officieel")
            << QList{eigen(u"O1"_s, u"A.1"_s, u"x"_s)} << officieel << officieel << 1;
        // Two own goals share an id and the one with the lowest code stays: A.2 goes before A.5,
        // so "tweede" remains. The next row shows that this does not come from being the later
        // entry, because with equal codes "eerste" remains.
        QTest::newRow("eigen doel met een id dat al genomen is")
            << QList{eigen(u"eigen-A"_s, u"A.5"_s, u"eerste"_s), eigen(u"eigen-A"_s, u"A.2"_s, u"tweede"_s)}
            << QStringList{u"O1:o1"_s, u"O2:o2"_s, u"eigen-A:tweede"_s}
            << QStringList{u"O1:o1"_s, u"O2:o2"_s, u"eigen-A:tweede"_s} << 1;
        QTest::newRow("gelijke codes houden hun volgorde")
            << QList{eigen(u"eigen-A"_s, u"A.5"_s, u"eerste"_s), eigen(u"eigen-A"_s, u"A.5"_s, u"tweede"_s)}
            << QStringList{u"O1:o1"_s, u"O2:o2"_s, u"eigen-A:eerste"_s}
            << QStringList{u"O1:o1"_s, u"O2:o2"_s, u"eigen-A:eerste"_s} << 1;
        // Words for the unknown id X change no goal but do count. An adjustment that holds only an
        // official text does not count, which makes the total 1.
        QTest::newRow("onbekend id en alleen een officiele tekst")
            << QList{woorden(u"X"_s, u"t"_s),
                     Doelaanpassing{u"O1"_s, std::nullopt, false, u"o1"_s, std::nullopt}}
            << officieel << officieel << 1;
    }

    void doelenstand() {
        QFETCH(QList<Doelaanpassing>, aanpassingen);
        QList<Onderwijsdoel> officieel{doel(u"O1"_s, 2, u"D2.2"_s), doel(u"O2"_s, 2, u"D2.1"_s)};
        officieel[0].tekst = u"o1"_s;
        officieel[1].tekst = u"o2"_s;
        const Doelenstand stand = bouwDoelenstand(officieel, aanpassingen);
        QTEST(metTekst(stand.alle), "alle");
        QStringList perId = metTekst(stand.perId.values());
        // A QHash has no fixed order, so the values are sorted before they are compared with the
        // sorted column.
        perId.sort();
        QTEST(perId, "perId");
        QTEST(int(stand.aantalAanpassingen()), "aantal");
        // Kind and id prefix must agree both ways: an own goal has the prefix and an official goal
        // never does. An own goal that took the place of O1 would break this.
        for (const Onderwijsdoel& d : std::as_const(stand.perId))
            QCOMPARE(d.soort == Onderwijsdoel::Soort::eigen,
                     d.id.startsWith(Doelaanpassing::eigenVoorvoegsel));
    }

    void herkomstGevallen_data() {
        QTest::addColumn<Doelaanpassing>("aanpassing");
        QTest::addColumn<Doelherkomst>("herkomst");
        QTest::newRow("alleen verborgen") << verborgen(u"O1"_s) << Doelherkomst::officieel();
        QTest::newRow("alleen een officiele tekst")
            << Doelaanpassing{u"O1"_s, std::nullopt, false, u"oud"_s, std::nullopt}
            << Doelherkomst::officieel();
        QTest::newRow("eigen woorden zonder officiele tekst")
            << woorden(u"O1"_s, u"mijn"_s) << Doelherkomst::aangepast(false);
        // The remembered text equals the current official text o1, so the words are not outdated.
        // Hiding the goal makes no difference to that.
        QTest::newRow("officiele tekst ongewijzigd")
            << Doelaanpassing{u"O1"_s, u"mijn"_s, true, u"o1"_s, std::nullopt}
            << Doelherkomst::aangepast(false);
        // The words were written over "oud" while the official text is now "o1"; this difference
        // is what `true` reports.
        QTest::newRow("officiele tekst gewijzigd")
            << Doelaanpassing{u"O1"_s, u"mijn"_s, false, u"oud"_s, std::nullopt}
            << Doelherkomst::aangepast(true);
        // There is no official goal "weg" any more, so nothing can be compared and the words do
        // not count as outdated.
        QTest::newRow("officieel doel verdwenen")
            << Doelaanpassing{u"weg"_s, u"mijn"_s, false, u"oud"_s, std::nullopt}
            << Doelherkomst::aangepast(false);
        // Being an own goal takes precedence over own words and over the remembered text.
        QTest::newRow("eigen doel met woorden")
            << Doelaanpassing{u"eigen-1"_s, u"mijn"_s, false, u"oud"_s, doel(u"x"_s, 1, u"E1"_s)}
            << Doelherkomst::eigen();
    }

    void herkomstGevallen() {
        QFETCH(Doelaanpassing, aanpassing);
        Onderwijsdoel o1 = doel(u"O1"_s, 1, u"D1"_s);
        o1.tekst = u"o1"_s;
        Doelenbron bron({o1});
        bron.pasToe({aanpassing});
        // The source and its snapshot have to give the same answer. The snapshot does not hold the
        // official wording itself, so it gets that as an argument.
        QTEST(bron.herkomst(aanpassing.id), "herkomst");
        QTEST(bron.stand().herkomst(aanpassing.id, Onderwijsdoelen::doelenPerId({o1})), "herkomst");
    }

    // Every write tells the observers, also an unchanged one, and they read the new snapshot.
    void meldtElkeSchrijfbeurt() {
        Doelenbron bron({doel(u"O1"_s, 1, u"D1"_s)});
        QStringList gezien;
        // The slot reads the snapshot during the signal, so the new one must be in place before
        // the signal goes out. Otherwise each entry in `gezien` would lag one write behind.
        connect(&bron, &Doelenbron::standGewijzigd, &bron,
                [&] { gezien.append(idsVan(bron.stand().alle).join(u',')); });
        bron.pasToe({verborgen(u"O1"_s)});
        bron.pasToe({verborgen(u"O1"_s)});
        bron.zetStand(bron.stand());
        // pasToe replaces the whole set of adjustments, so an empty list brings O1 back. The three
        // writes before it each leave no visible goal.
        bron.pasToe({});
        QCOMPARE(gezien, QStringList({QString(), QString(), QString(), u"O1"_s}));
    }

    void doelenVoorGraad_data() {
        QTest::addColumn<qint64>("graad");
        QTest::addColumn<std::optional<QString>>("richting");
        QTest::addColumn<QStringList>("doelen");
        // Without a matching direction only goals without direction remain. H is missing because
        // it is hidden.
        const QStringList zonder{u"A"_s, u"eigen-E"_s};
        QTest::newRow("4 zonder richting") << qint64(4) << std::optional<QString>() << zonder;
        QTest::newRow("4 lege richting") << qint64(4) << std::optional(u""_s) << zonder;
        // A direction that no goal carries gives the same result as none: the goals of V and C
        // drop out and no error follows.
        QTest::newRow("4 Dans") << qint64(4) << std::optional(u"Dans"_s) << zonder;
        // The choice is normalised before comparing, so "Creërend" finds the stored "creerend";
        // the next row shows the same for capitals.
        QTest::newRow("4 Creërend") << qint64(4) << std::optional(u"Creërend"_s)
                                    << QStringList{u"A"_s, u"C"_s, u"eigen-E"_s};
        QTest::newRow("4 VERTOLKEND")
            << qint64(4) << std::optional(u"VERTOLKEND"_s) << QStringList{u"A"_s, u"V"_s, u"eigen-E"_s};
        // Grade 5 is answered with the goals of grade 4 in the direction vertolkend, so V is
        // included and V5 is not. The row after it shows that the direction passed in has no
        // influence then.
        QTest::newRow("5 zonder richting")
            << qint64(5) << std::optional<QString>() << QStringList{u"A"_s, u"V"_s, u"eigen-E"_s};
        QTest::newRow("5 Creërend") << qint64(5) << std::optional(u"Creërend"_s)
                                    << QStringList{u"A"_s, u"V"_s, u"eigen-E"_s};
        QTest::newRow("2") << qint64(2) << std::optional<QString>() << QStringList{u"B"_s};
        QTest::newRow("zonder doelen") << qint64(3) << std::optional<QString>() << QStringList();
    }

    void doelenVoorGraad() {
        QFETCH(qint64, graad);
        QFETCH(std::optional<QString>, richting);
        Doelenbron bron(officieelMetRichtingen());
        metRichtingen(bron);
        QTEST(idsVan(bron.doelenVoorGraad(graad, richting)), "doelen");
    }

    void doelenMetVerborgen_data() {
        QTest::addColumn<qint64>("graad");
        QTest::addColumn<std::optional<QString>>("richting");
        QTest::addColumn<QStringList>("doelen"); // sorted
        // H is included although it is hidden, while V and C stay out because no direction was
        // chosen. Direction still filters here; hiding does not.
        QTest::newRow("4 zonder richting")
            << qint64(4) << std::optional<QString>() << QStringList{u"A"_s, u"H"_s, u"eigen-E"_s};
        QTest::newRow("4 Vertolkend") << qint64(4) << std::optional(u"Vertolkend"_s)
                                      << QStringList{u"A"_s, u"H"_s, u"V"_s, u"eigen-E"_s};
        QTest::newRow("4 Dans") << qint64(4) << std::optional(u"Dans"_s)
                                << QStringList{u"A"_s, u"H"_s, u"eigen-E"_s};
        // Unlike doelenVoorGraad, this lookup does not turn grade 5 into 4. V5 has no direction
        // and therefore fits the chosen one.
        QTest::newRow("5 blijft 5") << qint64(5) << std::optional(u"Vertolkend"_s) << QStringList{u"V5"_s};
    }

    void doelenMetVerborgen() {
        QFETCH(qint64, graad);
        QFETCH(std::optional<QString>, richting);
        Doelenbron bron(officieelMetRichtingen());
        metRichtingen(bron);
        QStringList gevonden = idsVan(bron.stand().doelenMetVerborgen(graad, richting));
        // Only which goals are found matters here, not their order. Sorting puts capitals first,
        // which is why eigen-E ends every expected list.
        gevonden.sort();
        QTEST(gevonden, "doelen");
    }

    // Directions and grades are those of the goals on offer; grade 5 is not read as 4 here.
    void richtingenEnGraden() {
        Doelenbron bron(officieelMetRichtingen());
        metRichtingen(bron);
        QCOMPARE(bron.richtingenVoorGraad(4), QStringList({u"creerend"_s, u"vertolkend"_s}));
        QVERIFY(bron.richtingenVoorGraad(5).isEmpty());
        QVERIFY(bron.heeftRichtingen(4));
        QVERIFY(!bron.heeftRichtingen(5));
        QCOMPARE(bron.aanwezigeGraden(), QList<qint64>({2, 4, 5}));
        // This replaces the earlier adjustments, so H is visible again and eigen-E is gone. Grade
        // 4 keeps A and H but no direction; grade 2 loses its only goal B and drops out.
        bron.pasToe({verborgen(u"V"_s), verborgen(u"C"_s), verborgen(u"B"_s)});
        QVERIFY(!bron.heeftRichtingen(4));
        QCOMPARE(bron.aanwezigeGraden(), QList<qint64>({4, 5}));
    }

    void herkomst() {
        Doelenbron bron({doel(u"O1"_s, 1, u"D1"_s), doel(u"O2"_s, 1, u"D2"_s), doel(u"O3"_s, 1, u"D3"_s)});
        // The remembered text matches what `doel` makes for O1, so these words are up to date. The
        // next one remembers a text that O2 no longer has.
        Doelaanpassing bijgehouden{u"O1"_s, u"Mijn tekst"_s, false, u"Tekst van O1"_s, std::nullopt};
        Doelaanpassing verouderd{u"O2"_s, u"Mijn tekst"_s, false, u"Oude officiële tekst"_s, std::nullopt};
        Doelaanpassing alleenVerborgen{u"O3"_s, std::nullopt, true, std::nullopt, std::nullopt};
        Doelaanpassing onthouden{u"X"_s, std::nullopt, false, u"iets"_s, std::nullopt};
        // The spy has to exist before the write. Five adjustments in one call give one signal.
        QSignalSpy stand(&bron, &Doelenbron::standGewijzigd);
        bron.pasToe({bijgehouden, verouderd, alleenVerborgen, onthouden, eigenDoel(u"eigen-1"_s, u"E1"_s)});
        QCOMPARE(stand.count(), 1);
        QCOMPARE(bron.herkomst(u"O1"_s), Doelherkomst::aangepast(false));
        QCOMPARE(bron.herkomst(u"O2"_s), Doelherkomst::aangepast(true));
        QCOMPARE(bron.herkomst(u"O3"_s), Doelherkomst::officieel());
        QCOMPARE(bron.herkomst(u"eigen-1"_s), Doelherkomst::eigen());
        QCOMPARE(bron.herkomst(u"onbekend"_s), Doelherkomst::officieel());
        QVERIFY(!bron.heeftEigenFormulering(u"O3"_s));
        // Five adjustments are applied but four count: the one for X only remembers an official
        // text.
        QCOMPARE(bron.stand().aantalAanpassingen(), 4);
        QCOMPARE(bron.doelMetId(u"O3"_s)->id, u"O3"_s); // hidden, still found
        QCOMPARE(bron.doelMetId(u"onbekend"_s), std::nullopt);
    }

    void doelenPerGraadEnRichting() {
        Doelenbron bron({doel(u"A"_s, 4, u"1"_s), doel(u"V"_s, 4, u"2"_s, u"vertolkend"_s),
                         doel(u"C"_s, 4, u"3"_s, u"creerend"_s), doel(u"V5"_s, 5, u"4"_s),
                         doel(u"B"_s, 2, u"5"_s)});
        // No adjustments have been applied yet, so these results come purely from the official
        // list.
        QCOMPARE(idsVan(bron.doelenVoorGraad(4, std::nullopt)), QStringList({u"A"_s}));
        QCOMPARE(idsVan(bron.doelenVoorGraad(4, u"Dans"_s)), QStringList({u"A"_s}));
        QCOMPARE(idsVan(bron.doelenVoorGraad(4, u"Creërend"_s)), QStringList({u"A"_s, u"C"_s}));
        QCOMPARE(idsVan(bron.doelenVoorGraad(5, u"creërend"_s)), QStringList({u"A"_s, u"V"_s}));
        QVERIFY(!bron.heeftRichtingen(2));
        QCOMPARE(bron.aanwezigeGraden(), QList<qint64>({2, 4, 5}));

        Doelaanpassing verborgen{u"B"_s, std::nullopt, true, std::nullopt, std::nullopt};
        bron.pasToe({verborgen});
        // B was the only goal of grade 2. Hiding it removes the grade from the offer, while the
        // lookup that includes hidden goals still finds it.
        QCOMPARE(bron.aanwezigeGraden(), QList<qint64>({4, 5}));
        QVERIFY(bron.doelenVoorGraad(2, std::nullopt).isEmpty());
        QCOMPARE(idsVan(bron.stand().doelenMetVerborgen(2, std::nullopt)), QStringList({u"B"_s}));
        // A fits every direction and V fits this one, which makes two; C has the other direction
        // and V5 another grade.
        QCOMPARE(bron.stand().doelenMetVerborgen(4, u"Vertolkend"_s).size(), 2);
    }
};

QTEST_GUILESS_MAIN(DoelenbronTest)
#include "DoelenbronTest.moc"
