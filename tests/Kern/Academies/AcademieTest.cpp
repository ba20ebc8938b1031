/*
 * Checks how an academy is stored and how its configuration is searched. A filled academy goes
 * through `naarDocument` and `lees` and has to come back equal, while a document with one place
 * damaged by `vervang` has to be refused with the right exception. The other tests set up small
 * configurations by hand and fix how abbreviations, sender addresses, field types and lookups
 * treat duplicates, order, case and empty input.
 */
#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Seed.h"
#include "Kern/Basis/DecodeerFout.h"
#include "Kern/Basis/Kernbundel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Adds to the template what a round trip should meet in both forms: a location without and one
// with an address, a sender address with spaces around it, and a field type outside the fixed
// ones.
Academie volledigeAcademie() {
    Academie a = Seed::sjabloon(Kernbundel::gedeeld());
    a.instrumenten = {{u"Piano"_s, u"Toetsen"_s}, {u"Samenspel"_s, u"Groepsvakken"_s}};
    a.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, u"Hoofdschool"_s, std::nullopt},
                                               {u"V2"_s, u"Filiaal"_s, u"Kerkstraat 1"_s}};
    a.afzender = Academie::Afzender{u"Secretariaat"_s, u" info@school.example "_s};
    a.kenmerken.veldtypes.append(Veldtype::anders(u"Datum"_s));
    return a;
}

Academie lees(const QCborMap& map) {
    return Documentlezer::lees(QCborValue(map), &Academie::lees, u"leerkrachten/T/academies/A"_s);
}

// Replaces the value at a path of keys and list positions ("graden/3/leerjaren"); an undefined value
// removes the key.
QCborValue vervang(QCborValue waarde, QStringList pad, const QCborValue& nieuw) {
    // The path is used up: the new value takes this place. Each level above changes a copy and
    // returns it, so the caller's document stays as it was.
    if (pad.isEmpty())
        return nieuw;
    const QString stap = pad.takeFirst();
    if (waarde.isArray()) {
        QCborArray rij = waarde.toArray();
        const qsizetype i = stap.toLongLong();
        rij[i] = vervang(rij.at(i), pad, nieuw);
        return rij;
    }
    QCborMap map = waarde.toMap();
    // Only the last step removes, and only from a map; at a list position an undefined value is
    // stored instead. A missing key on the way counts as an empty map, so a misspelt path adds a
    // key rather than failing.
    if (pad.isEmpty() && nieuw.isUndefined())
        map.remove(stap);
    else
        map.insert(stap, vervang(map.value(stap), pad, nieuw));
    return map;
}

} // namespace

// The academy: its strict stored form and the lookups over its configuration.
class AcademieTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        const Academie a = volledigeAcademie();
        // Goes through encoded bytes and not just the map in memory, so a value that the encoding
        // changes would show.
        QCOMPARE(lees(QCborValue::fromCbor(QCborValue(a.naarDocument()).toCbor()).toMap()), a);
        Academie omgekeerd = a;
        std::reverse(omgekeerd.vestigingen->begin(), omgekeerd.vestigingen->end());
        QVERIFY(omgekeerd != a);
    }

    void optioneleVeldenOntbreken() {
        QCborMap document = volledigeAcademie().naarDocument();
        for (const QString& sleutel :
             {u"vestigingen"_s, u"kleur"_s, u"afzender"_s, u"domein"_s, u"nogToeTeVoegen"_s})
            document.remove(sleutel);
        document.insert(u"onbekend"_s, 5);
        // Removed above and put back as null: an optional field that is null reads the same as one
        // that is missing.
        document.insert(u"kleur"_s, QCborValue(QCborValue::Null));
        const Academie a = lees(document);
        QVERIFY(!a.vestigingen && !a.kleur && !a.afzender && !a.domein && !a.nogToeTeVoegen);
        const QCborMap terug = a.naarDocument();
        for (const QString& sleutel :
             {u"vestigingen"_s, u"kleur"_s, u"afzender"_s, u"domein"_s, u"nogToeTeVoegen"_s, u"onbekend"_s})
            QVERIFY2(!terug.contains(sleutel), qPrintable(sleutel));
    }

    void strengGelezen_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<bool>("leerjaarfout");
        // A default-constructed `QCborValue` is undefined, which `vervang` takes as removing the
        // key.
        const QCborValue weg;
        QTest::newRow("zonder lesvorm") << u"lesvorm"_s << weg << false;
        QTest::newRow("zonder naam") << u"naam"_s << weg << false;
        QTest::newRow("zonder instrumenten") << u"instrumenten"_s << weg << false;
        QTest::newRow("naam null") << u"naam"_s << QCborValue(QCborValue::Null) << false;
        QTest::newRow("vakkenPerLeerling als tekst")
            << u"lesvorm/vakkenPerLeerling"_s << QCborValue(u"1"_s) << false;
        QTest::newRow("optie zonder vanafLeerjaar") << u"opties/0/vanafLeerjaar"_s << weg << false;
        QTest::newRow("optie met leerjaar 3-1")
            << u"opties/0/vanafLeerjaar"_s << QCborValue(u"3-1"_s) << true;
        QTest::newRow("graad met leerjaar 3-1")
            << u"graden/2/leerjaren/jongere"_s << QCborValue(QCborArray{u"3-1"_s}) << true;
        // A wrong type and a wrong form fail differently: the number 3.1 is no text and gives a
        // `Leesfout`, while "3-1" is text that can't be read as a year and gives a `DecodeerFout`.
        QTest::newRow("graad met leerjaar als getal")
            << u"graden/2/leerjaren/jongere"_s << QCborValue(QCborArray{3.1}) << false;
        QTest::newRow("onderdeel zonder standaard") << u"rapportage/onderdelen/0/standaard"_s << weg << false;
        QTest::newRow("veldtype als getal")
            << u"kenmerken/voorgedefinieerd/0/veldtype"_s << QCborValue(1) << false;
        QTest::newRow("veldtypes met getal")
            << u"kenmerken/veldtypes"_s << QCborValue(QCborArray{1}) << false;
        QTest::newRow("vestiging zonder naam") << u"vestigingen/0/naam"_s << weg << false;
        QTest::newRow("afzender zonder email") << u"afzender/email"_s << weg << false;
        QTest::newRow("richting zonder code") << u"graden/3/richtingen/0/code"_s << weg << false;
    }

    void strengGelezen() {
        QFETCH(QString, pad);
        QFETCH(QCborValue, waarde);
        QFETCH(bool, leerjaarfout);
        const QCborMap document =
            vervang(QCborValue(volledigeAcademie().naarDocument()), pad.split(u'/'), waarde).toMap();
        if (leerjaarfout)
            QVERIFY_THROWS_EXCEPTION(DecodeerFout, lees(document));
        else
            QVERIFY_THROWS_EXCEPTION(Leesfout, lees(document));
    }

    void veldtypes() {
        QCOMPARE(Veldtype::uitTekst(u"datumbereik"_s).soort, Veldtype::Soort::datumbereik);
        const Veldtype datum = Veldtype::uitTekst(u"Datum"_s);
        QCOMPARE(datum, Veldtype::anders(u"Datum"_s));
        QCOMPARE(datum.tekst(), u"Datum"_s);
        // Differs from the default in memory, but is stored as the text "tekst", so reading it
        // back gives the fixed kind and the difference is lost.
        const Veldtype vermomd = Veldtype::anders(u"tekst"_s);
        QVERIFY(vermomd != Veldtype{});
        QCOMPARE(Veldtype::uitWaarde(vermomd.naarWaarde()), Veldtype{});
        QCOMPARE(Veldtype::uitTekst(QString()), Veldtype::anders(QString()));

        // The two empty optionals leave no key, while `gevoelig` is written though it is false.
        // `QCborMap` keeps insertion order, so the order of writing counts too.
        Academie::KenmerkType type{u"k"_s, u"K"_s, std::nullopt, Veldtype{}, false, std::nullopt};
        QCOMPARE(type.naarDocument().keys(),
                 (QList<QCborValue>{u"code"_s, u"naam"_s, u"veldtype"_s, u"gevoelig"_s}));
    }

    void afkorting_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("afkorting");
        // The first two words, whatever they are: "en" counts.
        QTest::newRow("drie woorden") << u"Muziek en Woord"_s << u"ME"_s;
        QTest::newRow("twee woorden") << u"Muziek Woord"_s << u"MW"_s;
        QTest::newRow("een woord") << u"Muziekschool"_s << u"MU"_s;
        QTest::newRow("veel spaties") << u" Kunst   School "_s << u"KS"_s;
        // One word only, so the first two characters come from the untrimmed name: the space and
        // K.
        QTest::newRow("spatie vooraan") << u" Kunst"_s << u" K"_s;
        QTest::newRow("een letter") << u"k"_s << u"K"_s;
        QTest::newRow("leeg") << QString() << QString();
        QTest::newRow("tab splitst niet") << u"Kunst\tSchool"_s << u"KU"_s;
        // Uppercasing follows the choice of characters: ß becomes SS, so two words give three
        // letters.
        QTest::newRow("ringel-s") << u"ßal xylo"_s << u"SSX"_s;
        // The e and its combining accent count as one character, so the second one taken is the c.
        QTest::newRow("samengesteld teken") << u"e\u0301cole"_s << u"E\u0301C"_s;
        QTest::newRow("emoji met huidskleur")
            << u"\U0001F44D\U0001F3FD Muziek"_s << u"\U0001F44D\U0001F3FDM"_s;
    }

    void afkorting() {
        QFETCH(QString, naam);
        QFETCH(QString, afkorting);
        Academie a;
        a.naam = naam;
        QCOMPARE(a.afkorting(), afkorting);
    }

    void afzenderadres_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("adres"); // empty: nothing
        // The no-break space at the end is trimmed as well, but the line break in the last row is
        // kept.
        QTest::newRow("spaties rond") << u" a@b.be\u00A0"_s << u"a@b.be"_s;
        QTest::newRow("geen apenstaart") << u"secretariaat"_s << QString();
        QTest::newRow("alleen apenstaart") << u"@"_s << u"@"_s;
        QTest::newRow("regeleinde blijft") << u"a@b.be\n"_s << u"a@b.be\n"_s;
    }

    void afzenderadres() {
        QFETCH(QString, email);
        QFETCH(QString, adres);
        Academie a;
        QCOMPARE(a.geldigAfzenderadres(), std::nullopt);
        a.afzender = Academie::Afzender{u"x"_s, email};
        // Nothing and empty text compare equal here, so an empty `adres` in a row stands for no
        // address.
        QCOMPARE(a.geldigAfzenderadres().value_or(QString()), adres);
        QVERIFY(Academie::Afzender::isLeeg(u" \t"_s, QString()));
        QVERIFY(!Academie::Afzender::isLeeg(u" x"_s, QString()));
    }

    void opzoekingen() {
        Academie a = Seed::sjabloon(Kernbundel::gedeeld());
        QCOMPARE(a.vestigingMetId(u"V"_s), std::nullopt);
        a.vestigingen = QList<Academie::Vestiging>{{u"V"_s, u"Eerste"_s, {}}, {u"V"_s, u"Tweede"_s, {}}};
        // Two locations share the id: the first in the list wins.
        QCOMPARE(a.naamVanVestiging(u"V"_s), u"Eerste"_s);
        QCOMPARE(a.vestigingMetId(std::nullopt), std::nullopt);
        QCOMPARE(a.vestigingMetId(u"W"_s), std::nullopt);

        // Reversed so that the sorted result can't come from the stored order.
        std::reverse(a.graden.begin(), a.graden.end());
        const QList<Leerjaar> jaren = a.leerjarenVoorDoelgroep(u"volwassene"_s);
        QCOMPARE(jaren.first(), (Leerjaar{2, 1}));
        QVERIFY(std::is_sorted(jaren.begin(), jaren.end()));
        QVERIFY(a.leerjarenVoorDoelgroep(u"kind"_s).isEmpty());
        QCOMPARE(a.leerjarenVanGraad(1, u"volwassene"_s), QList<Leerjaar>{});
        QCOMPARE(a.leerjarenVanGraad(1, u"jongere"_s), (QList<Leerjaar>{{1, 1}, {1, 2}}));
        QCOMPARE(a.richtingenVanGraad(4).size(), 2);
        QCOMPARE(a.richtingenVanGraad(9).size(), 0);

        a.opties = {{u"o"_s, u"O"_s, {u"jongere"_s, u"volwassene"_s}, {2, 1}}};
        QCOMPARE(a.beschikbareOpties(u"jongere"_s, {2, 1}).size(), 1);
        // The option's year is a lower bound: from 2.1 on, 5.1 passes and 1.4 does not.
        QCOMPARE(a.beschikbareOpties(u"jongere"_s, {5, 1}).size(), 1);
        QCOMPARE(a.beschikbareOpties(u"jongere"_s, {1, 4}).size(), 0);
        QCOMPARE(a.beschikbareOpties(u"Jongere"_s, {2, 1}).size(), 0);

        a.lestypes = {{u"A"_s, u"A"_s, false}, {u"B"_s, u"B"_s, true}, {u"C"_s, u"C"_s, false}};
        // The marked type wins over the first in the list; without a mark the first is taken, and
        // an empty list gives nothing.
        QCOMPARE(a.standaardLestype()->code, u"B"_s);
        a.lestypes[1].standaard = false;
        QCOMPARE(a.standaardLestype()->code, u"A"_s);
        a.lestypes.clear();
        QCOMPARE(a.standaardLestype(), std::nullopt);
        QCOMPARE(a.kenmerkTypeMetCode(u"leerstoornis"_s)->naam, u"Leerstoornis"_s);

        a.rapportage.onderdelen = {
            {u"A"_s, u"A"_s, true, {}}, {u"B"_s, u"B"_s, false, {}}, {u"C"_s, u"C"_s, true, {}}};
        QCOMPARE(a.rapportage.standaardOnderdelen().size(), 2);
        QCOMPARE(a.rapportage.standaardOnderdelen().last().code, u"C"_s);

        QVERIFY((Academie::Instrument{u"x"_s, u"Groepsvakken"_s}).isGroepsvak());
        // The category is compared exactly: lower case or a trailing space makes it another one.
        QVERIFY(!(Academie::Instrument{u"x"_s, u"groepsvakken"_s}).isGroepsvak());
        QVERIFY(!(Academie::Instrument{u"x"_s, u"Groepsvakken "_s}).isGroepsvak());
    }
};

QTEST_GUILESS_MAIN(AcademieTest)
#include "AcademieTest.moc"
