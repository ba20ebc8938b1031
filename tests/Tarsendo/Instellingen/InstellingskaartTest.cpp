/*
 * Checks how settings pages and their cards are looked up: a raw name read back into a page, the
 * table of cards, and the text search over it. The search rows together describe two stages. Words
 * are matched first, ranked by weight and cut off at ten; only when that finds nothing does a
 * substring search answer, in table order and without the limit. All calls go to static functions
 * and results are compared as lists of anchors, so no test depends on another.
 */
#include "Tarsendo/Instellingen/Instellingskaart.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the cards, which makes a comparison of two lists check the ranking too.
QStringList ankers(const QList<Instellingskaart>& kaarten) {
    QStringList uit;
    for (const Instellingskaart& kaart : kaarten)
        uit.append(kaart.anker);
    return uit;
}

} // namespace

class InstellingskaartTest : public QObject {
    Q_OBJECT

private slots:
    // Only the exact raw name gives a page: a capital, the mere beginning of a name or an empty
    // text gives an empty optional.
    void ruweWaarde_data() {
        QTest::addColumn<QString>("ruw");
        QTest::addColumn<std::optional<Instelling>>("pagina");
        QTest::newRow("schooljaar") << u"schooljaar"_s << std::optional(Instelling::schooljaar);
        QTest::newRow("mijnAccount") << u"mijnAccount"_s << std::optional(Instelling::mijnAccount);
        QTest::newRow("hoofdletter") << u"Schooljaar"_s << std::optional<Instelling>();
        QTest::newRow("begin van een naam") << u"jaarplan"_s << std::optional<Instelling>();
        QTest::newRow("leeg") << QString() << std::optional<Instelling>();
    }

    void ruweWaarde() {
        QFETCH(QString, ruw);
        QFETCH(std::optional<Instelling>, pagina);
        QCOMPARE(Instellingen::uitRuw(ruw), pagina);
        // ruw() and uitRuw() must undo each other for each page in alle(), whichever row is
        // running, so a page known to only one of them fails here.
        for (const Instelling p : Instellingen::alle())
            QCOMPARE(Instellingen::uitRuw(Instellingen::ruw(p)), std::optional(p));
    }

    // The search and the pages find a card by its anchor.
    void tabel() {
        QSet<QString> gezien;
        for (const Instellingskaart& kaart : Instellingskaart::alle()) {
            // Comes before the insert, as otherwise each anchor would find itself. The message
            // names the duplicate.
            QVERIFY2(!gezien.contains(kaart.anker), qPrintable(kaart.anker));
            gezien.insert(kaart.anker);
            // A keyword must equal its own lower-case form, so one added to the table with a
            // capital fails.
            for (const QString& trefwoord : kaart.trefwoorden)
                QCOMPARE(trefwoord, trefwoord.toLower());
        }
        // With the anchors proven unique, the size of the set is the number of cards. Adding or
        // removing a card means changing this number.
        QCOMPARE(gezien.size(), 20);
    }

    void zoek_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("gevonden");
        // Shared by three rows below, which shows that capitals and surrounding spaces make no
        // difference to the fallback.
        const QStringList adres{u"academies.vestigingen"_s, u"academies.afzender"_s, u"account.aanmelden"_s};
        // One letter gives no results at all, while the two letters of "aa" further down give
        // sixteen.
        QTest::newRow("een letter") << u"x"_s << QStringList{};
        QTest::newRow("alleen spaties") << u"  \t "_s << QStringList{};
        // Too short for a word form, so the substring fallback answers, in table order.
        QTest::newRow("adr") << u"adr"_s << adres;
        QTest::newRow("ADR") << u"ADR"_s << adres;
        QTest::newRow("adr met spaties") << u" adr "_s << adres;
        // Sixteen anchors, page by page in table order: cutting the fallback off at ten would lose
        // everything from "ouderportaal.portaal" on.
        QTest::newRow("aa: de terugval kent geen grens van tien")
            << u"aa"_s << QStringList{u"schooljaar.getoond"_s,      u"schooljaar.overgang"_s,
                                      u"schooljaar.jaren"_s,        u"schooljaar.opruimen"_s,
                                      u"academies.vakken"_s,        u"academies.vestigingen"_s,
                                      u"academies.afzender"_s,      u"jaarplannen.uitleg"_s,
                                      u"jaarplannen.sjablonen"_s,   u"jaarplannen.doelen"_s,
                                      u"ouderportaal.portaal"_s,    u"ouderportaal.toegang"_s,
                                      u"ouderportaal.partituren"_s, u"account.naam"_s,
                                      u"account.aanmelden"_s,       u"account.voorwaarden"_s};
        // The title weighs more than the page title the other three share.
        QTest::newRow("academies") << u"academies"_s
                                   << QStringList{u"academies.lijst"_s, u"academies.vakken"_s,
                                                  u"academies.vestigingen"_s, u"academies.afzender"_s};
        // This row and the next differ only in case, here for a search that finds a single card.
        QTest::newRow("PDF") << u"PDF"_s << QStringList{u"ouderportaal.partituren"_s};
        QTest::newRow("pdf") << u"pdf"_s << QStringList{u"ouderportaal.partituren"_s};
        QTest::newRow("privacy") << u"privacy"_s
                                 << QStringList{u"schooljaar.opruimen"_s, u"account.voorwaarden"_s};
        // Accents are ignored on both letters, í as i and ÿ as y, so the result equals that of the
        // plain word above.
        QTest::newRow("prívacÿ") << u"prívacÿ"_s
                                 << QStringList{u"schooljaar.opruimen"_s, u"account.voorwaarden"_s};
        QTest::newRow("Vestigíngen") << u"Vestigíngen"_s << QStringList{u"academies.vestigingen"_s};
        // The engine finds these two; the fallback would have added "Aanmelden" ("e-mailadres").
        QTest::newRow("geen terugval na een treffer")
            << u"mail"_s << QStringList{u"academies.afzender"_s, u"ouderportaal.portaal"_s};
        // Twenty cards match; the rarer "academie" and "jaarplan" weigh more than the page titles.
        QTest::newRow("hoogstens tien")
            << u"schooljaar academies jaarplannen ouderportaal account"_s
            << QStringList{u"academies.lijst"_s,        u"jaarplannen.uitleg"_s,   u"schooljaar.getoond"_s,
                           u"schooljaar.overgang"_s,    u"schooljaar.jaren"_s,     u"jaarplannen.sjablonen"_s,
                           u"jaarplannen.doelen"_s,     u"ouderportaal.portaal"_s, u"ouderportaal.toegang"_s,
                           u"ouderportaal.partituren"_s};
        QTest::newRow("code van deze computer") << u"computer"_s << QStringList{u"account.code"_s};
        QTest::newRow("geen tablet") << u"ipad"_s << QStringList{};
        // This word and the one in the next row must both lead to the same card.
        QTest::newRow("rekenblad") << u"spreadsheet"_s << QStringList{u"jaarplannen.sjablonen"_s};
        QTest::newRow("excel blijft importeren") << u"Excel"_s << QStringList{u"jaarplannen.sjablonen"_s};
    }

    void zoek() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, gevonden);
        // Compares whole lists, so a card too many, one missing or two in another order each fail
        // the row.
        QCOMPARE(ankers(Instellingskaart::zoek(tekst)), gevonden);
    }
};

// Runs with a QCoreApplication only, so the table and the search must work without widgets or a
// screen.
QTEST_GUILESS_MAIN(InstellingskaartTest)
#include "InstellingskaartTest.moc"
