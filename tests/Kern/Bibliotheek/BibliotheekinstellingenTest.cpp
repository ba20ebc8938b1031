/*
 * Writes the settings to a CBOR map and reads them back, then offers the reader maps with absent,
 * null, empty and wrongly typed values. Absent and null keys take the default, an empty list is
 * kept as a choice, and a wrong type throws Leesfout. The lookup tests fill a list through the
 * lijst accessor and expect the stored spelling back, not the spelling that was asked for.
 */
#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Basis/Leesfout.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Lijst = Bibliotheekinstellingen::Lijst;

} // namespace

// The library settings document: its defaults per key and the tolerant lookup of list entries.
class BibliotheekinstellingenTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        const Bibliotheekinstellingen standaard;
        // The comparison is between lists, so it fixes the order of the keys as well as their
        // names.
        QCOMPARE(standaard.naarDocument().keys(),
                 (QList<QCborValue>{u"categorieen"_s, u"tags"_s, u"instrumenten"_s, u"verborgenGeleend"_s,
                                    u"onderwijsdoelen"_s}));
        QCOMPARE(Opslag::heenEnTerug(standaard), standaard);
        Bibliotheekinstellingen eigen;
        // An emptied list must survive the round trip. If it were left out of the document,
        // reading would bring the defaults back.
        eigen.categorieen.clear();
        eigen.verborgenGeleend = {u"U2|W1"_s};
        eigen.onderwijsdoelen = {{u"x"_s, true}, {u"y"_s, false}};
        QCOMPARE(Opslag::heenEnTerug(eigen), eigen);
    }

    void standaardwaardenPerSleutel() {
        QCOMPARE(Opslag::gelezen<Bibliotheekinstellingen>(QCborMap()), Bibliotheekinstellingen());
        // Three cases in one map: the empty array stays empty, the null gives the 18 default tags,
        // and the absent instruments give their defaults.
        const Bibliotheekinstellingen leeg = Opslag::gelezen<Bibliotheekinstellingen>(
            QCborMap{{u"categorieen"_s, QCborArray()}, {u"tags"_s, QCborValue(QCborValue::Null)}});
        QVERIFY(leeg.categorieen.isEmpty());
        QCOMPARE(leeg.tags.size(), 18);
        QCOMPARE(leeg.instrumenten, Bibliotheekinstellingen::standaardInstrumenten());
        // The key with the diaeresis is not the stored key.
        const Bibliotheekinstellingen metTrema =
            Opslag::gelezen<Bibliotheekinstellingen>(QCborMap{{u"categorieën"_s, QCborArray{u"Eigen"_s}}});
        // The unknown key is passed over without an exception and its entry "Eigen" reaches no
        // category.
        QCOMPARE(metTrema.categorieen, Bibliotheekinstellingen::standaardCategorieen());
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("tags als tekst") << u"tags"_s << QCborValue(u"Pop"_s);
        // One element of the wrong type rejects the whole document; it is not skipped.
        QTest::newRow("instrumenten met getal") << u"instrumenten"_s << QCborValue(QCborArray{1});
        QTest::newRow("onderwijsdoelen met tekst")
            << u"onderwijsdoelen"_s << QCborValue(QCborMap{{u"a"_s, u"b"_s}});
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout,
                                 Opslag::gelezen<Bibliotheekinstellingen>(QCborMap{{sleutel, waarde}}));
    }

    void bestaandeNaam_data() {
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<std::optional<QString>>("gevonden");
        const QStringList standaard = Bibliotheekinstellingen::standaardCategorieen();
        // Outer spaces, case and accent are ignored, and the result is the entry as the list
        // spells it.
        QTest::newRow("accent en spaties") << standaard << u" étudeboek "_s << std::optional(u"Etudeboek"_s);
        QTest::newRow("streepje is geen weglating")
            << standaard << u"Samen-spel"_s << std::optional<QString>();
        // An underscore counts as a space, so "samen_spel" finds "Samen spel".
        QTest::newRow("streepje als spatie")
            << QStringList{u"Samen spel"_s} << u"samen_spel"_s << std::optional(u"Samen spel"_s);
        // A full stop is dropped without leaving a space: "Op. 1" becomes "Op 1" and matches,
        // while "Op.1" in the next row becomes "Op1" and does not.
        QTest::newRow("punt weg") << QStringList{u"Op 1"_s} << u"Op. 1"_s << std::optional(u"Op 1"_s);
        QTest::newRow("punt zonder spatie")
            << QStringList{u"Op 1"_s} << u"Op.1"_s << std::optional<QString>();
        // Both entries match "POP", so the position in the list decides.
        QTest::newRow("eerste wint") << QStringList{u"Pop"_s, u"pop"_s} << u"POP"_s
                                     << std::optional(u"Pop"_s);
        QTest::newRow("lege lijst") << QStringList() << u"Pop"_s << std::optional<QString>();
    }

    void bestaandeNaam() {
        QFETCH(QStringList, lijst);
        QFETCH(QString, naam);
        Bibliotheekinstellingen b;
        // lijst gives a reference into the settings, so this assignment replaces the categories
        // that bestaandeNaam searches next.
        b.lijst(Lijst::categorieen) = lijst;
        QTEST(b.bestaandeNaam(naam, Lijst::categorieen), "gevonden");
    }

    void lijsten() {
        // The raw value of the enum has the diaeresis and the document key has not. The two
        // spellings can't be interchanged: here the key's spelling gives no list, and in a
        // document the other one is ignored.
        QCOMPARE(Bibliotheekinstellingen::uitRuweWaarde(u"categorieen"_s), std::nullopt);
        QCOMPARE(Bibliotheekinstellingen::uitRuweWaarde(u"categorieën"_s), Lijst::categorieen);
        QCOMPARE(Bibliotheekinstellingen::titel(Lijst::tags), u"Trefwoorden"_s);
        QCOMPARE(Bibliotheekinstellingen::enkelvoud(Lijst::instrumenten), u"instrument"_s);
        Bibliotheekinstellingen b;
        b.lijst(Lijst::tags).append(u"Nieuw"_s);
        // The append went to the tags alone; an accessor that mixed up the lists would show here.
        QCOMPARE(b.categorieen, Bibliotheekinstellingen::standaardCategorieen());
        QCOMPARE(b.bestaandeNaam(u"technische_proef"_s, Lijst::tags), u"Technische proef"_s);
        QCOMPARE(b.bestaandeNaam(u"KLARINET"_s, Lijst::instrumenten), u"Klarinet"_s);
    }
};

QTEST_GUILESS_MAIN(BibliotheekinstellingenTest)
#include "BibliotheekinstellingenTest.moc"
