/*
 * Builds shares and links around one fixed instant and checks how they are stored, read and
 * described. A share is read leniently: just its id is required, though a present key of the wrong
 * type still throws. A link is read strictly, with a Leesfout for each of ten keys that has no
 * usable value. Code words pass through two steps, normalising and then display, and display
 * groups the symbols only when exactly eight remain.
 */
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Bibliotheek/Codewoord.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Opslag.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed and in UTC, so that offsets in seconds give the same text on any day and in any time zone.
const QDateTime nu(QDate(2025, 4, 1), QTime(12, 0), QTimeZone::utc());

// The fields are filled by position, so their order must follow the struct. The second and third
// are both U1, which is why these links don't count as borrowed in geldigheid.
Deellink link(const QDateTime& vervaltOp, bool ingetrokken = false) {
    return Deellink{u"L1"_s,      u"U1"_s, u"U1"_s,   u"W1"_s,     u"Sonatine"_s, u"sonatine.pdf"_s,
                    u"p/x.pdf"_s, nu,      vervaltOp, ingetrokken, std::nullopt};
}

} // namespace

// Share codes, library shares, share links and the borrowed works shown with them.
class DelenTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        const Deling volledig{u"D1"_s, u"U1"_s,   u"An"_s, u"ABCD2345"_s, u"bart@school.be"_s,
                              u"U2"_s, u"Bart"_s, nu,      nu.addDays(1)};
        QCOMPARE(Opslag::heenEnTerug(volledig), volledig);
        const Deling nieuw{u"D1"_s, u"U1"_s, u"An"_s, Deling::nieuweCode(), {}, {}, {}, nu, {}};
        // Of the nine fields four are empty and are left out, which leaves five keys. Reading must
        // turn their absence back into the same empty fields.
        QCOMPARE(nieuw.naarDocument().size(), 5);
        QCOMPARE(Opslag::heenEnTerug(nieuw), nieuw);

        Deellink l = link(nu.addDays(7));
        QCOMPARE(Opslag::heenEnTerug(l), l);
        QVERIFY(!l.naarDocument().contains(u"naar"_s));
        l.naar = u"ouder@thuis.be"_s;
        QCOMPARE(Opslag::heenEnTerug(l), l);
    }

    void delingAlleenId() {
        const VasteKlok klok(nu);
        // The creation time is absent from the map, so the reader takes it from the clock it is
        // handed. With the fixed clock that is exactly nu.
        const Deling d = Opslag::gelezen<Deling>(QCborMap{{u"id"_s, u"D1"_s}}, klok);
        QCOMPARE(d, (Deling{u"D1"_s, {}, {}, {}, {}, {}, {}, nu, {}}));
        QCOMPARE(d.stand(), u"nog niet gebruikt"_s);
        QCOMPARE(d.meelezer(), u"iemand"_s);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Deling>(QCborMap{{u"code"_s, u"ABCD2345"_s}}));
        // A share without a code is accepted, as above, but a code that is a number is an error
        // and is not treated as absent.
        QVERIFY_THROWS_EXCEPTION(Leesfout,
                                 Opslag::gelezen<Deling>(QCborMap{{u"id"_s, u"D"_s}, {u"code"_s, 12}}));
    }

    void delingTeksten() {
        // A name of nothing but white space counts as no name, hence "iemand" below.
        Deling d{u"D1"_s, u"U1"_s, u"An"_s, u"ABCD2345"_s, {}, QString(), u" \t "_s, nu, {}};
        QCOMPARE(d.stand(), u"nog niet gebruikt"_s);
        QCOMPARE(d.meelezer(), u"iemand"_s);
        QCOMPARE(d.leesbareCode(), u"ABCD-2345"_s);
        d.ontvangerId = u"U2"_s;
        d.ontvangerNaam = u" Bart "_s;
        QCOMPARE(d.stand(), u"leest mee"_s);
        QCOMPARE(d.meelezer(), u"Bart"_s);
        QCOMPARE(Deling::normaliseerAdres(u"  Bart@School.BE\n"_s), u"bart@school.be"_s);
    }

    void deellinkIsStreng_data() {
        QTest::addColumn<QString>("sleutel");
        for (const QString& sleutel :
             {u"id"_s, u"leerkrachtId"_s, u"eigenaarId"_s, u"werkId"_s, u"titel"_s, u"bestandsnaam"_s,
              u"opslagPad"_s, u"gemaaktOp"_s, u"vervaltOp"_s, u"ingetrokken"_s})
            QTest::newRow(qPrintable(sleutel)) << sleutel;
    }

    void deellinkIsStreng() {
        QFETCH(QString, sleutel);
        // Starts from a complete link and replaces one value with an undefined one, so the
        // exception can be due to that key alone.
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Deellink>(Opslag::met(link(nu).naarDocument(), sleutel, QCborValue())));
    }

    void geldigheid_data() {
        QTest::addColumn<qint64>("seconden");
        QTest::addColumn<bool>("ingetrokken");
        QTest::addColumn<QString>("tekst");
        // Withdrawal is tested before expiry: this link is both, and the text names the
        // withdrawal.
        QTest::newRow("ingetrokken en vervallen") << qint64(-100) << true << u"ingetrokken"_s;
        QTest::newRow("net vervallen") << qint64(-1) << false << u"vervallen"_s;
        QTest::newRow("nu") << qint64(0) << false << u"vervalt vandaag"_s;
        QTest::newRow("een minuut") << qint64(60) << false << u"vervalt vandaag"_s;
        QTest::newRow("precies een dag") << qint64(86400) << false << u"vervalt vandaag"_s;
        // Days are rounded up: 86,400 seconds is still one day and reads "vervalt vandaag", 86,401
        // is already two. In the same way 604,801 seconds, one more than seven days, gives 8.
        QTest::newRow("dag en een seconde") << qint64(86401) << false << u"nog 2 dagen"_s;
        // The constant goes into the column as it is, so it must have the column's type, qint64;
        // Qt Test checks that when the row is filled.
        QTest::newRow("zeven dagen") << Deellink::geldigheidsduur << false << u"nog 7 dagen"_s;
        QTest::newRow("zeven dagen en een seconde") << qint64(604801) << false << u"nog 8 dagen"_s;
    }

    void geldigheid() {
        QFETCH(qint64, seconden);
        QFETCH(bool, ingetrokken);
        const Deellink l = link(nu.addSecs(seconden), ingetrokken);
        QTEST(l.geldigheidstekst(nu), "tekst");
        // The moment of expiry itself still counts as valid, so 0 seconds passes and -1 does not.
        QCOMPARE(l.isGeldig(nu), !ingetrokken && seconden >= 0);
        QVERIFY(!l.isGeleend());
    }

    void codewoordMaak() {
        // The 31 symbols leave out I, L, O, 0 and 1, which are easily confused when read or
        // copied.
        QCOMPARE(Codewoord::alfabet(), u"ABCDEFGHJKMNPQRSTUVWXYZ23456789"_s);
        QCOMPARE(Codewoord::maak(0), QString());
        // Over many draws every symbol appears, and nothing else.
        QSet<QChar> gezien;
        // 400 codes of 8 make 3,200 draws. With equal chances each symbol turns up about 103
        // times, so one that never appears is practically ruled out by chance.
        for (int i = 0; i < 400; ++i) {
            const QString code = Codewoord::maak(8);
            QCOMPARE(code.size(), 8);
            for (const QChar teken : code) {
                QVERIFY2(Codewoord::alfabet().contains(teken), qPrintable(code));
                gezien.insert(teken);
            }
        }
        QCOMPARE(gezien.size(), 31);
    }

    void codewoordNormaliseer_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("uit");
        QTest::newRow("koppelteken") << u"abcd-2345"_s << u"ABCD2345"_s;
        QTest::newRow("witruimte") << u" ab cd\t23 45\n"_s << u"ABCD2345"_s;
        QTest::newRow("al genormaliseerd") << u"ABCD2345"_s << u"ABCD2345"_s;
        QTest::newRow("niets over") << u" - - .,!"_s << QString();
        // Upper-casing can lengthen the text: six characters become seven, so no length taken
        // beforehand may be relied on.
        QTest::newRow("ringel-s volledig") << u"straße"_s << u"STRASSE"_s;
        // Look-alikes are not mapped to symbols of the alphabet; 0 and O stay different, even
        // though maak draws neither.
        QTest::newRow("geen vervanging") << u"il0o1"_s << u"IL0O1"_s;
        QTest::newRow("accent en Arabisch cijfer") << u"é٣"_s << u"É٣"_s;
        QTest::newRow("teken blijft bij zijn letter") << u"e\u0301-x"_s << u"E\u0301X"_s;
        // Alphabetic without being a letter category; the numeric type without a digit category.
        QTest::newRow("omcirkelde letter") << u"ⓐ"_s << u"Ⓐ"_s;
        QTest::newRow("klinkerteken vooraan") << u"\u093F"_s << u"\u093F"_s;
        QTest::newRow("breuk en romeins") << u"½ Ⅻ"_s << u"½Ⅻ"_s;
        // This letter takes two UTF-16 units. Judging the units one by one would lose it, as half
        // a surrogate pair is no letter.
        QTest::newRow("buiten het basisvlak") << u"𝐀"_s << u"𝐀"_s;
    }

    void codewoordNormaliseer() {
        QFETCH(QString, tekst);
        QTEST(Codewoord::normaliseer(tekst), "uit");
    }

    void codewoordToon_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("uit");
        QTest::newRow("klein") << u"abcd 2345"_s << u"ABCD-2345"_s;
        QTest::newRow("al getoond") << u"ABCD-2345"_s << u"ABCD-2345"_s;
        // Seven symbols are left after normalising, so the text comes back untouched, in lower
        // case and with its own hyphen.
        QTest::newRow("te kort, zoals gegeven") << u"abc-2345"_s << u"abc-2345"_s;
        QTest::newRow("te lang, zoals gegeven") << u"abcde-2345"_s << u"abcde-2345"_s;
        // Eight graphemes, more UTF-16 units.
        QTest::newRow("samengestelde tekens")
            << u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"_s
            << u"E\u0301E\u0301E\u0301E\u0301-E\u0301E\u0301E\u0301E\u0301"_s;
        QTest::newRow("buiten het basisvlak") << u"𝐀𝐀𝐀𝐀2345"_s << u"𝐀𝐀𝐀𝐀-2345"_s;
        // The count is taken after upper-casing: six letters and digits become the eight of
        // "SSSSAB23".
        QTest::newRow("ringel-s telt dubbel") << u"ßßab 23"_s << u"SSSS-AB23"_s;
    }

    void codewoordToon() {
        QFETCH(QString, tekst);
        QTEST(Codewoord::toon(tekst), "uit");
    }

    void kastwerkEnDeelstuk() {
        Werk werk;
        werk.id = u"W1"_s;
        const Kastwerk eigen{werk, std::nullopt, std::nullopt};
        const Kastwerk geleend{werk, u"U2"_s, u"Bart"_s};
        QCOMPARE(eigen.id(), geleend.id());
        // The id is the same for both, so code that must tell own from borrowed has to look at the
        // owner too; equality does.
        QVERIFY(eigen != geleend);
        QCOMPARE(eigen.verbergsleutel(), std::nullopt);
        // The key joins owner id and work id with a bar. An own work has no such key, so it can't
        // be hidden this way.
        QCOMPARE(geleend.verbergsleutel(), u"U2|W1"_s);
        const Deelstuk a{u"W1"_s, u"Sonatine"_s, u"Solopartij"_s, u"s.pdf"_s, u"p/s.pdf"_s, std::nullopt};
        Deelstuk b = a;
        b.titel = u"Andere titel"_s;
        QCOMPARE(a.id(), b.id());
    }
};

QTEST_GUILESS_MAIN(DelenTest)
#include "DelenTest.moc"
