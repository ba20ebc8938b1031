/*
 * Tests how help cards and their destinations are written to JSON and read back. Values go through
 * Hulpcodering::schrijf and then leesBestemming or leesFiche, and must come out equal; literal
 * JSON pins the stored form, and bad input must raise a Hulpleesfout with its kind, message and
 * path. Since the round trips rely on equality, that is tested as well, field by field, together
 * with the hash. One complete card serves as the starting point for the card tests.
 */
#include "Kern/Hulp/Hulpcodering.h"
#include "Kern/Hulp/Hulpleesfout.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse, or is no object, also ends up as an empty object, so a typo in a row's
// JSON would behave like the row with {}.
QJsonValue jsonUit(const QString& tekst) {
    return QJsonDocument::fromJson(tekst.toUtf8()).object();
}

// Compact output has no spaces or line breaks, so the stored form can be compared as one exact
// string.
QString compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Fills all ten fields, both optional ones included. ficheGelijkheid needs that: clearing a list
// that was already empty, or resetting an absent value, would leave the two cards equal.
Hulpfiche volledigeFiche() {
    Hulpfiche f;
    f.id = u"jaarplan"_s;
    f.onderwerp = Hulponderwerp::schooljaar;
    f.titel = u"Een jaarplan maken"_s;
    f.vragen = {u"Waar staan de jaarplannen?"_s};
    f.trefwoorden = {u"doelen"_s, u"leerplan"_s};
    f.uitleg = u"Een **jaarplan** hoort bij een leerling."_s;
    f.stappen = {u"Open **Instellingen › Jaarplannen**."_s, u"Kies **Nieuw…**."_s};
    f.ipadStappen = QStringList{u"Tik op **Jaarplannen**."_s};
    f.buitenDeApp = false;
    f.bestemming = Hulpbestemming::naarInstelling(Hulpinstelling::jaarplannen);
    return f;
}

} // namespace

// Registers the error kind as a metatype, because bestemmingLeesfouten passes it through a test
// column. The macro belongs outside any namespace and before that use.
Q_DECLARE_METATYPE(Hulpleesfout::Soort)

// Help cards and destinations are stored as JSON; what is written reads back unchanged, and what
// cannot be read says why.
class HulpcoderingTest : public QObject {
    Q_OBJECT

private slots:
    // Every destination and settings page goes there and back; titles and coded forms by example.
    void bestemmingenHeenEnTerug() {
        QList<Hulpbestemming> alle;
        for (const Hulpbestemming::Soort soort : Hulpbestemming::alleSoorten()) {
            // This kind means nothing without a page, so it is left out here and added below once
            // for each settings page.
            if (soort != Hulpbestemming::Soort::instellingen)
                alle.append(Hulpbestemming{soort});
        }
        for (const Hulpinstelling instelling :
             {Hulpinstelling::schooljaar, Hulpinstelling::academies, Hulpinstelling::jaarplannen,
              Hulpinstelling::ouderportaal, Hulpinstelling::mijnAccount})
            alle.append(Hulpbestemming::naarInstelling(instelling));
        // 22 kinds without a value and 5 settings pages. A new kind or page must be counted here,
        // and a page also needs a place in the list above.
        QCOMPARE(alle.size(), 22 + 5);
        QSet<QString> titels;
        for (const Hulpbestemming& b : std::as_const(alle)) {
            QCOMPARE(Hulpcodering::leesBestemming(Hulpcodering::schrijf(b)), b);
            titels.insert(b.titel());
        }
        // A set drops duplicates, so equal sizes prove that no two destinations carry the same
        // title.
        QCOMPARE(titels.size(), alle.size());

        // A kind without a value is written as its name with an empty object behind it.
        QCOMPARE(compact(Hulpcodering::schrijf(Hulpbestemming{Hulpbestemming::Soort::vandaag})),
                 u"{\"vandaag\":{}}"_s);
        const Hulpbestemming jaarplannen = Hulpbestemming::naarInstelling(Hulpinstelling::jaarplannen);
        // A settings page is the one kind with content: its raw name stands under "_0".
        QCOMPARE(compact(Hulpcodering::schrijf(jaarplannen)),
                 u"{\"instellingen\":{\"_0\":\"jaarplannen\"}}"_s);
        QCOMPARE(jaarplannen.titel(), u"Instellingen \u203A Jaarplannen"_s);
        QCOMPARE(Hulpbestemming{Hulpbestemming::Soort::nieuweLes}.titel(), u"Eenmalige les"_s);
        QCOMPARE(Hulpbestemming{Hulpbestemming::Soort::onvolledigeLeerlingen}.titel(),
                 u"Nog aan te vullen"_s);

        // The setting counts only for a settings page, in equality and in the hash.
        const Hulpbestemming schooljaar = Hulpbestemming::naarInstelling(Hulpinstelling::schooljaar);
        const Hulpbestemming academies = Hulpbestemming::naarInstelling(Hulpinstelling::academies);
        QVERIFY(schooljaar != academies);
        QCOMPARE(schooljaar.titel(), u"Instellingen \u203A Schooljaar"_s);
        const Hulpbestemming vandaag1{Hulpbestemming::Soort::vandaag, Hulpinstelling::schooljaar};
        const Hulpbestemming vandaag2{Hulpbestemming::Soort::vandaag, Hulpinstelling::ouderportaal};
        QCOMPARE(vandaag1, vandaag2);
        // Equal values must hash alike, or a set or hash table could hold both. The hash therefore
        // has to ignore the page wherever equality does.
        QCOMPARE(qHash(vandaag1), qHash(vandaag2));
        // Fixes the place of the settings kind, so inserting a kind before it or moving it fails
        // here.
        QCOMPARE(Hulpbestemming::alleSoorten().indexOf(Hulpbestemming::Soort::instellingen), 12);
    }

    // What a reader takes: unknown members are passed over, a kind without value ignores its content.
    void bestemmingLezen_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("naam");
        QTest::newRow("inhoud van vandaag genegeerd") << u"{\"vandaag\":{\"_0\":\"x\"}}"_s << u"vandaag"_s;
        QTest::newRow("onbekende sleutel genegeerd") << u"{\"vandaag\":{},\"onbekend\":3}"_s << u"vandaag"_s;
        QTest::newRow("delen") << u"{\"delen\":{}}"_s << u"delen"_s;
    }
    void bestemmingLezen() {
        QFETCH(QString, json);
        QFETCH(QString, naam);
        QCOMPARE(Hulpbestemming::naam(Hulpcodering::leesBestemming(jsonUit(json)).soort), naam);
    }

    void bestemmingLeesfouten_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<Hulpleesfout::Soort>("soort");
        QTest::addColumn<QString>("beschrijving"); // contained in the message
        QTest::addColumn<QString>("pad");
        using S = Hulpleesfout::Soort;
        // Only known names are counted. Two known keys, an empty object and a single unknown key
        // therefore give the same message, while a known key beside an unknown one is read.
        const QString aantal = u"Invalid number of keys found, expected one."_s;
        QTest::newRow("twee bekende sleutels")
            << u"{\"vandaag\":{},\"delen\":{}}"_s << S::verkeerdType << aantal << u"bestemming"_s;
        QTest::newRow("leeg object") << u"{}"_s << S::verkeerdType << aantal << u"bestemming"_s;
        QTest::newRow("alleen onbekend")
            << u"{\"morgen\":{}}"_s << S::verkeerdType << aantal << u"bestemming"_s;
        QTest::newRow("instellingen zonder _0") << u"{\"instellingen\":{}}"_s << S::sleutelOntbreekt
                                                << u"\"_0\""_s << u"bestemming.instellingen"_s;
        // Page names are case sensitive: "Jaarplannen" is a string, so its type is right, but it
        // names no page. The number 3 in the next row already fails on its type.
        QTest::newRow("onbekende pagina")
            << u"{\"instellingen\":{\"_0\":\"Jaarplannen\"}}"_s << S::ongeldigeWaarde << u"Hulpinstelling"_s
            << u"bestemming.instellingen._0"_s;
        QTest::newRow("pagina als getal") << u"{\"instellingen\":{\"_0\":3}}"_s << S::verkeerdType
                                          << u"String"_s << u"bestemming.instellingen._0"_s;
        // Although the content of this kind is ignored, it still has to be an object.
        QTest::newRow("waarde geen object")
            << u"{\"vandaag\":true}"_s << S::verkeerdType << u"Dictionary"_s << u"bestemming.vandaag"_s;
    }
    void bestemmingLeesfouten() {
        QFETCH(QString, json);
        QFETCH(Hulpleesfout::Soort, soort);
        QFETCH(QString, beschrijving);
        QFETCH(QString, pad);
        try {
            // The second argument is where the path in the error starts. Each level read adds its
            // key, as in "bestemming.instellingen._0".
            Hulpcodering::leesBestemming(jsonUit(json), u"bestemming"_s);
            // Reached only when the reader accepts the bad input, which must fail the test.
            QFAIL("gelezen");
        } catch (const Hulpleesfout& fout) {
            QCOMPARE(fout.soort(), soort);
            // The rows give just the telling part of the message, so the wording around it may
            // change.
            QVERIFY2(fout.beschrijving().contains(beschrijving), qPrintable(fout.beschrijving()));
            QCOMPARE(fout.pad(), pad);
        }
        // A value that is no object at all.
        QVERIFY_THROWS_EXCEPTION(Hulpleesfout, Hulpcodering::leesBestemming(QJsonValue(u"vandaag"_s)));
    }

    void fichesHeenEnTerug() {
        const Hulpfiche volledig = volledigeFiche();
        QCOMPARE(Hulpcodering::leesFiche(Hulpcodering::schrijf(volledig)), volledig);

        Hulpfiche kaal = volledig;
        kaal.ipadStappen.reset();
        kaal.bestemming.reset();
        kaal.buitenDeApp = true;
        const QJsonObject geschreven = Hulpcodering::schrijf(kaal);
        // An absent optional leaves its key out altogether instead of writing null, and the reader
        // takes the missing key as absent again.
        QVERIFY(!geschreven.contains(u"ipadStappen"_s));
        QVERIFY(!geschreven.contains(u"bestemming"_s));
        const Hulpfiche gelezen = Hulpcodering::leesFiche(geschreven);
        QCOMPARE(gelezen, kaal);
        QVERIFY(!gelezen.ipadStappen);
        QVERIFY(!gelezen.bestemming);
        QCOMPARE(geschreven.value(u"onderwerp"_s).toString(), u"schooljaar"_s);

        // Without buitenDeApp, or with a topic that is none, the card is not read.
        QJsonObject zonder = geschreven;
        // Unlike the two optional fields, this flag is required: a missing key is an error and
        // does not count as false.
        zonder.remove(u"buitenDeApp"_s);
        try {
            Hulpcodering::leesFiche(zonder);
            QFAIL("gelezen");
        } catch (const Hulpleesfout& fout) {
            QCOMPARE(fout.soort(), Hulpleesfout::Soort::sleutelOntbreekt);
            QVERIFY(fout.beschrijving().contains(u"buitenDeApp"_s));
        }
        QJsonObject vreemd = geschreven;
        // The stored name is "schooljaar"; the capital makes it an unknown topic.
        vreemd.insert(u"onderwerp"_s, u"Schooljaar"_s);
        QVERIFY_THROWS_EXCEPTION(Hulpleesfout, Hulpcodering::leesFiche(vreemd));
    }

    // Two cards are equal only when all ten fields are.
    void ficheGelijkheid_data() {
        QTest::addColumn<int>("veld");
        // One row for each case in the switch below. A number without a case would leave both
        // cards equal and fail, so a new field needs a higher bound and a case of its own.
        for (int i = 0; i < 10; ++i)
            QTest::newRow(qPrintable(u"veld %1"_s.arg(i))) << i;
    }
    void ficheGelijkheid() {
        QFETCH(int, veld);
        const Hulpfiche a = volledigeFiche();
        Hulpfiche b = a;
        // Checked before the change, while the cards are still equal. Afterwards only inequality
        // is asked, as different cards may share a hash.
        QCOMPARE(qHash(a), qHash(b));
        switch (veld) {
        case 0:
            b.id += u'x';
            break;
        case 1:
            b.onderwerp = Hulponderwerp::account;
            break;
        case 2:
            b.titel += u'x';
            break;
        case 3:
            b.vragen.append(u"x"_s);
            break;
        case 4:
            b.trefwoorden.clear();
            break;
        case 5:
            b.uitleg.clear();
            break;
        case 6:
            b.stappen.removeLast();
            break;
        case 7:
            b.ipadStappen.reset();
            break;
        case 8:
            b.buitenDeApp = true;
            break;
        case 9:
            b.bestemming = Hulpbestemming::naarInstelling(Hulpinstelling::schooljaar);
            break;
        }
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(HulpcoderingTest)
#include "HulpcoderingTest.moc"
