// The repertoire filter: its stored text form read back and read leniently, which items it shows,
// and the category names of the filter buttons.
#include "Repertoireopstelling.h"

#include "Kern/Bibliotheek/Repertoirefilter.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sets the three fields directly, without the text reader, so the expected filters do not depend
// on the code under test.
Repertoirefilter filter(std::optional<RepertoireStatus> status, bool zonderVerborgen = false,
                        const QStringList& verborgen = {}) {
    Repertoirefilter f;
    f.status = status;
    f.zonderVerborgen = zonderVerborgen;
    // The set drops duplicates and order; the text form therefore has to sort the keys itself.
    f.verborgen = QSet<QString>(verborgen.cbegin(), verborgen.cend());
    return f;
}

} // namespace

// tekstvorm covers texts that come back unchanged, soepelLezen texts that are read but would be
// written differently.
class RepertoirefilterTest : public QObject {
    Q_OBJECT

private slots:
    void tekstvorm_data() {
        QTest::addColumn<Repertoirefilter>("filter");
        QTest::addColumn<QString>("tekst");
        // The first line holds the status, the second a 1 when items without a category are
        // hidden, and each further line one hidden key. The filter that shows everything is thus
        // two empty lines.
        QTest::newRow("alles") << Repertoirefilter::alles() << u"\n"_s;
        QTest::newRow("in studie") << filter(RepertoireStatus::inStudie) << u"inStudie\n"_s;
        QTest::newRow("afgewerkt zonder categorie")
            << filter(RepertoireStatus::afgewerkt, true) << u"afgewerkt\n1"_s;
        // The accented letter U+00E9 has a higher code point than "s", so it comes last. Sorting
        // by language rules would place it near "etudes" and change the stored text.
        QTest::newRow("verborgen in codepuntvolgorde")
            << filter(std::nullopt, false, {u"sonates"_s, u"\u00E9cossaises"_s, u"etudes"_s})
            << u"\n\netudes\nsonates\n\u00E9cossaises"_s;
    }
    void tekstvorm() {
        QFETCH(Repertoirefilter, filter);
        QFETCH(QString, tekst);
        QCOMPARE(filter.tekst(), tekst);
        // Checked in both directions, since a filter that reads back equal could still be written
        // with its keys in another order.
        QCOMPARE(Repertoirefilter::uitTekst(tekst), filter);
        QCOMPARE(Repertoirefilter::uitTekst(tekst).tekst(), tekst);
    }

    void soepelLezen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Repertoirefilter>("filter");
        QTest::newRow("leeg") << u""_s << Repertoirefilter::alles();
        // The status must match exactly. A trailing space makes it unknown, which means no status
        // filter, but the lines after it still count.
        QTest::newRow("status met spatie") << u"inStudie \n1"_s << filter(std::nullopt, true);
        // A missing second line reads as "not hidden".
        QTest::newRow("status op een regel") << u"afgewerkt"_s << filter(RepertoireStatus::afgewerkt);
        QTest::newRow("tweede regel geen 1")
            << u"afgewerkt\nja\nx"_s << filter(RepertoireStatus::afgewerkt, false, {u"x"_s});
        // Empty lines among the keys are skipped and the second "b" merges with the first.
        QTest::newRow("lege en dubbele sleutels")
            << u"\n\nb\n\na\nb\n"_s << filter(std::nullopt, false, {u"a"_s, u"b"_s});
        // Keys keep their spaces; nothing is trimmed.
        QTest::newRow("niet bijgesneden") << u"\n1\n x "_s << filter(std::nullopt, true, {u" x "_s});
        QTest::newRow("afwijkende schrijfwijze") << u"Afgewerkt\n1"_s << filter(std::nullopt, true);
    }
    void soepelLezen() {
        QFETCH(QString, tekst);
        QFETCH(Repertoirefilter, filter);
        const Repertoirefilter gelezen = Repertoirefilter::uitTekst(tekst);
        QCOMPARE(gelezen.status, filter.status);
        QCOMPARE(gelezen.zonderVerborgen, filter.zonderVerborgen);
        QCOMPARE(gelezen.verborgen, filter.verborgen);
        // Equal filters must have equal hashes, even though their sets were filled in a different
        // order.
        QCOMPARE(qHash(gelezen), qHash(filter));
    }

    void toont_data() {
        QTest::addColumn<Repertoirefilter>("filter");
        QTest::addColumn<RepertoireStatus>("status");
        QTest::addColumn<std::optional<QString>>("categorie"); // no value: no work
        QTest::addColumn<bool>("getoond");
        const std::optional<QString> geenWerk;
        // Hides the category "etude" as well as items without a category.
        const Repertoirefilter zonder = filter(std::nullopt, true, {u"etude"_s});
        QTest::newRow("alles") << Repertoirefilter::alles() << RepertoireStatus::afgewerkt << geenWerk
                               << true;
        // A wrong status is enough to hide the item, whatever its category.
        QTest::newRow("andere status eerst")
            << filter(RepertoireStatus::inStudie) << RepertoireStatus::afgewerkt
            << std::optional(u"Sonates"_s) << false;
        // The category is reduced to its search form before the lookup: spaces, capital and accent
        // go, which leaves the key "etude".
        QTest::newRow("verborgen categorie, andere schrijfwijze")
            << zonder << RepertoireStatus::inStudie << std::optional(u" \u00C9tude "_s) << false;
        QTest::newRow("andere categorie")
            << zonder << RepertoireStatus::inStudie << std::optional(u"Sonates"_s) << true;
        // An item whose work is not known is treated as one without a category.
        QTest::newRow("zonder werk verborgen") << zonder << RepertoireStatus::inStudie << geenWerk << false;
        QTest::newRow("lege categorie verborgen")
            << zonder << RepertoireStatus::inStudie << std::optional(u""_s) << false;
        // Hidden keys alone do not touch items without a category; only the separate flag hides
        // those.
        QTest::newRow("zonder categorie getoond")
            << filter(std::nullopt, false, {u"etude"_s}) << RepertoireStatus::inStudie << std::optional(u""_s)
            << true;
    }
    void toont() {
        QFETCH(Repertoirefilter, filter);
        QFETCH(RepertoireStatus, status);
        QFETCH(std::optional<QString>, categorie);
        QFETCH(bool, getoond);
        RepertoireItem item = repertoirestuk(u"r"_s, u"I"_s, u"W"_s);
        item.status = status;
        std::optional<Werk> werk;
        // No value leaves the work out altogether, while an empty text gives a work whose category
        // is not set.
        if (categorie) {
            werk = repertoirewerk(u"W"_s);
            if (!categorie->isEmpty())
                werk->categorie = *categorie;
        }
        QCOMPARE(filter.toont(item, werk), getoond);
        // An empty category counts as none.
        if (werk && !werk->categorie) {
            // Runs the same row again with an empty text in place of no category; the outcome must
            // not change.
            werk->categorie = u""_s;
            QCOMPARE(filter.toont(item, werk), getoond);
        }
    }

    void categorieen() {
        Repertoireopstelling o;
        Administratie& a = o.maak();
        const auto metCategorie = [](const QString& id, const std::optional<QString>& categorie) {
            Werk w = repertoirewerk(id);
            w.categorie = categorie;
            return w;
        };
        // Two spellings of the same category, one work without a category, one with only a space,
        // and one category that no item uses.
        a.zetWerken({metCategorie(u"e1"_s, u"\u00C9tude"_s), metCategorie(u"e2"_s, u"etude"_s),
                     metCategorie(u"w"_s, u"Walsen"_s), metCategorie(u"b"_s, u"barok"_s),
                     metCategorie(u"s"_s, u"Sonates"_s), metCategorie(u"geen"_s, std::nullopt),
                     metCategorie(u"leeg"_s, u" "_s), metCategorie(u"ongebruikt"_s, u"Menuetten"_s)});
        Bibliotheekinstellingen lijsten = a.bibliotheeklijsten();
        // The order here leads the result. "Menuetten" drops out because no item uses it, "ETUDE"
        // must match the accented spelling, and "sonates" repeats "Sonates".
        lijsten.categorieen = {u"Menuetten"_s, u"Sonates"_s, u"ETUDE"_s, u"sonates"_s};
        a.zetBibliotheeklijsten(lijsten);
        QList<RepertoireItem> items;
        // "weg" refers to a work that does not exist and must add nothing. "w" comes before "b",
        // so the order of the items cannot explain the sorted tail of the result.
        for (const QString& werkId :
             {u"w"_s, u"e1"_s, u"geen"_s, u"e2"_s, u"leeg"_s, u"b"_s, u"weg"_s, u"s"_s})
            items.append(repertoirestuk(u"r-"_s + werkId, u"I"_s, werkId));
        // The list's categories in its order, written as on the works; the others by name.
        QCOMPARE(Repertoiregegevens::repertoirecategorieen(a, items),
                 (QStringList{u"Sonates"_s, u"\u00C9tude"_s, u"barok"_s, u"Walsen"_s}));
        // Without items there are no categories, even though the list itself has some.
        QVERIFY(Repertoiregegevens::repertoirecategorieen(a, {}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(RepertoirefilterTest)
#include "RepertoirefilterTest.moc"
