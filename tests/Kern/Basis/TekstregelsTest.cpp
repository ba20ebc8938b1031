#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Tekstgelijkheid.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The small text rules every screen and record leans on.
class TekstregelsTest : public QObject {
    Q_OBJECT

private slots:
    void bijsnijden_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zonderWitruimte");
        QTest::addColumn<QString>("zonderWitruimteEnRegeleinden");

        QTest::newRow("spaties rond") << u" 3.2 "_s << u"3.2"_s << u"3.2"_s;
        QTest::newRow("spatie binnenin blijft") << u"3 .2"_s << u"3 .2"_s << u"3 .2"_s;
        // Trimming stops at the first character that does not count as white space. The final line
        // feed stays in the second column and goes in the third.
        QTest::newRow("harde spatie en tab weg, regeleinde blijft")
            << u"\u00A0\t3.2\n"_s << u"3.2\n"_s << u"3.2"_s;
        // The line ends stand outermost and shield the spaces behind them, so the first function
        // changes nothing at all.
        QTest::newRow("regeleinden aan beide kanten") << u"\n 3.2 \r\n"_s << u"\n 3.2 \r\n"_s << u"3.2"_s;
        QTest::newRow("em-spatie") << u"\u2003Anna\u2003"_s << u"Anna"_s << u"Anna"_s;
        QTest::newRow("regelscheiding en volgende regel")
            << u"\u2028Anna\u0085"_s << u"\u2028Anna\u0085"_s << u"Anna"_s;
        QTest::newRow("verticale tab en formulierinvoer") << u"\vAnna\f"_s << u"\vAnna\f"_s << u"Anna"_s;
        // U+200B is a format character in Unicode, not white space, despite its name.
        QTest::newRow("breedteloze spatie is geen witruimte")
            << u"\u200BAnna"_s << u"\u200BAnna"_s << u"\u200BAnna"_s;
        // QString comparison treats null and empty as equal, so these rows do not fix which of the
        // two comes back.
        QTest::newRow("alleen witruimte") << u" \t\u00A0"_s << QString() << QString();
        QTest::newRow("leeg") << QString() << QString() << QString();
    }

    void bijsnijden() {
        QFETCH(QString, tekst);
        QFETCH(QString, zonderWitruimte);
        QFETCH(QString, zonderWitruimteEnRegeleinden);
        QCOMPARE(Bijsnijden::witruimte(tekst), zonderWitruimte);
        QCOMPARE(Bijsnijden::witruimteEnRegeleinden(tekst), zonderWitruimteEnRegeleinden);
        // Qt's own trim is the second one, never the first.
        QCOMPARE(tekst.trimmed(), zonderWitruimteEnRegeleinden);
    }

    void gekozenTekensBijsnijden() {
        // Only the listed characters go. The hard space at the end is not listed, so it stays and
        // also protects the ordinary space before it.
        QCOMPARE(Bijsnijden::tekens(u"\t Anna \u00A0"_s, u" \t"), u"Anna \u00A0"_s);
        QCOMPARE(Bijsnijden::tekens(u", Kleine Suite,"_s, u" ,"), u"Kleine Suite"_s);
        QCOMPARE(Bijsnijden::tekens(u" ,, "_s, u" ,"), QString());
    }

    void zelfdeTekst_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("zelfde");
        QTest::newRow("gelijk") << u"Piano"_s << u"Piano"_s << true;
        QTest::newRow("hoofdletter telt") << u"piano"_s << u"Piano"_s << false;
        QTest::newRow("spatie telt") << u"Piano "_s << u"Piano"_s << false;
        QTest::newRow("accent telt") << u"Zoë"_s << u"Zoe"_s << false;
        // One precomposed letter against a letter with a combining mark: canonically equivalent in
        // Unicode, hence the same text.
        QTest::newRow("andere samenstelling") << u"Zo\u00EB"_s << u"Zoe\u0308"_s << true;
        // The ligature is only compatibility equivalent to "fi". A compatibility normalisation
        // such as NFKC would wrongly make this row true.
        QTest::newRow("ligatuur is een ander teken") << u"\uFB01ets"_s << u"fiets"_s << false;
        QTest::newRow("leeg") << QString() << u""_s << true;
    }

    void zelfdeTekst() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, zelfde);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it.
        QCOMPARE(::zelfdeTekst(a, b), zelfde);
        QCOMPARE(::zelfdeTekst(b, a), zelfde);
    }

    void zoekvorm_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("vorm");
        QTest::newRow("hoofdletters") << u"PIANO"_s << u"piano"_s;
        QTest::newRow("accenten") << u"Çéllo"_s << u"cello"_s;
        QTest::newRow("ontbonden accent") << u"Cre\u0301erend"_s << u"creerend"_s;
        // Lowercasing alone would leave the ß as it is; the search form has to expand it to two
        // letters.
        QTest::newRow("scherpe s") << u"Straße"_s << u"strasse"_s;
        QTest::newRow("streepjes en liggende streepjes") << u"viool-altviool_1"_s << u"viool altviool 1"_s;
        // A dot disappears without leaving a space, unlike the hyphen and the underscore in the
        // row above.
        QTest::newRow("punten weg") << u"Bas.klarinet."_s << u"basklarinet"_s;
        QTest::newRow("bijgesneden met regeleinden") << u"\u00A0 Harp\t\n"_s << u"harp"_s;
        // The hyphen becomes a space between two existing ones, and the three are not collapsed
        // into one.
        QTest::newRow("spaties binnenin blijven") << u"Zang - Kleinkunst"_s << u"zang   kleinkunst"_s;
        // Hyphens must turn into spaces before the trimming, otherwise "-Orgel-" would keep a
        // space on both sides.
        QTest::newRow("streepje aan de rand wordt bijgesneden") << u"-Orgel-"_s << u"orgel"_s;
        QTest::newRow("alleen tekens") << u"-._"_s << QString();
    }

    void zoekvorm() {
        QFETCH(QString, tekst);
        QFETCH(QString, vorm);
        QCOMPARE(::zoekvorm(tekst), vorm);
    }

    void naamvolgorde_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("gesorteerd");
        QTest::newRow("cijfers op waarde") << QStringList{u"Les 10"_s, u"les 9"_s, u"Les 1"_s}
                                           << QStringList{u"Les 1"_s, u"les 9"_s, u"Les 10"_s};
        // Ordering by plain character codes would put both capitalised names first: Anna, Céline,
        // anton, bram.
        QTest::newRow("hoofdletters eerst genegeerd")
            << QStringList{u"bram"_s, u"Anna"_s, u"Céline"_s, u"anton"_s}
            << QStringList{u"Anna"_s, u"anton"_s, u"bram"_s, u"Céline"_s};
        // The accent decides only when the base letters are equal, so Zoë follows Zoe but still
        // precedes the longer Zoey.
        QTest::newRow("accent na de letters")
            << QStringList{u"Zoë"_s, u"Zoe"_s, u"Zoey"_s} << QStringList{u"Zoe"_s, u"Zoë"_s, u"Zoey"_s};
        QTest::newRow("spatie voor letter") << QStringList{u"Van Dam"_s, u"Vandamme"_s, u"Van Aken"_s}
                                            << QStringList{u"Van Aken"_s, u"Van Dam"_s, u"Vandamme"_s};
    }

    void naamvolgorde() {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, gesorteerd);
        // A default-built Naamvolgorde acts as the less-than. The stable sort would keep names
        // that compare equal in their input order.
        std::stable_sort(namen.begin(), namen.end(), Naamvolgorde());
        QCOMPARE(namen, gesorteerd);
    }

    // Names that differ only in case still get one fixed order, whichever comes first in the list.
    void naamvolgordeIsVast() {
        // The last pair is the same text to zelfdeTekst, yet vergelijk must still tell the
        // spellings apart. A result of 0 is therefore stricter than equal text.
        const QStringList paren[] = {
            {u"anna"_s, u"Anna"_s}, {u"les 9"_s, u"Les 9"_s}, {u"Zo\u00EB"_s, u"Zoe\u0308"_s}};
        for (const QStringList& paar : paren) {
            const int heen = Naamvolgorde::vergelijk(paar[0], paar[1]);
            const int terug = Naamvolgorde::vergelijk(paar[1], paar[0]);
            QVERIFY2(heen != 0, qPrintable(paar.join(u" / ")));
            // The first result is negative exactly when the reversed one is positive; their sizes
            // are left free.
            QCOMPARE(heen<0, terug> 0);
        }
        QCOMPARE(Naamvolgorde::vergelijk(u"Anna", u"Anna"), 0);
    }

    void uuid() {
        // Upper case without braces. The fixed 4 is the UUID version, and 8, 9, A or B opens the
        // variant group.
        static const QRegularExpression vorm(
            u"^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"_s);
        const QString een = nieuweUuid();
        const QString twee = nieuweUuid();
        QVERIFY2(vorm.match(een).hasMatch(), qPrintable(een));
        QVERIFY2(vorm.match(twee).hasMatch(), qPrintable(twee));
        QVERIFY(een != twee);
    }

    void weergave() {
        QCOMPARE(Weergave::aangehaald(u"academie.json"), u"\u2018academie.json\u2019"_s);
        QCOMPARE(Weergave::metLabel(u"Leerling", u"Anna"), u"Leerling \u2014 Anna"_s);
        // An empty part is dropped together with its separator, so no double dot appears in the
        // middle.
        QCOMPARE(Weergave::inEenRegel({u"Piano"_s, QString(), u"3.2"_s}), u"Piano \u00B7 3.2"_s);
        QCOMPARE(Weergave::inEenRegel({QString(), QString()}), QString());
    }

    void metHoofdletter_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("gewoon") << u"academie"_s << u"Academie"_s;
        // One letter becomes two, so the result can be longer than the input and a swap of a
        // single character is not enough.
        QTest::newRow("scherpe s wordt SS") << u"ßal"_s << u"SSal"_s;
        QTest::newRow("accent") << u"één keer"_s << u"Één keer"_s;
        // The combining accent stays behind the new capital and the text is not recomposed.
        QTest::newRow("ontbonden accent blijft bij zijn letter") << u"e\u0301en"_s << u"E\u0301en"_s;
        QTest::newRow("cijfer") << u"1ste"_s << u"1ste"_s;
        QTest::newRow("rest blijft") << u"het schooljaar"_s << u"Het schooljaar"_s;
        QTest::newRow("leeg") << QString() << QString();
    }

    void metHoofdletter() {
        QFETCH(QString, tekst);
        QFETCH(QString, verwacht);
        QCOMPARE(Weergave::metHoofdletter(tekst), verwacht);
    }
};

QTEST_GUILESS_MAIN(TekstregelsTest)
#include "TekstregelsTest.moc"
