// The two filter pills: their texts as the filter changes, when they look active, their choices
// and what clearing writes.
#include "Tarsendo/Repertoire/Repertoirefilterknoppenmodel.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the owner of the filter: the model reads it through one function and writes it
// through the other. Both functions capture this, so a Pillen must stay where it was built and not
// be copied or moved.
struct Pillen {
    Repertoirefilter filter;
    // Every filter the model writes, in order, so a test can count the writes and see the states
    // in between.
    QList<Repertoirefilter> geschreven;
    Repertoirefilterknoppenmodel model;

    explicit Pillen(QStringList categorieen, Repertoirefilter begin = {})
        : filter(std::move(begin))
        , model([this] { return filter; },
                [this](const Repertoirefilter& f) {
                    filter = f;
                    geschreven.append(f);
                },
                std::move(categorieen)) {}
};

// One text per choice: a dash for a separator, otherwise the name, with a tick when it is on.
QStringList regels(const QList<Repertoirefilterknoppenmodel::Keuze>& keuzes) {
    QStringList uit;
    for (const auto& k : keuzes)
        uit.append(k.scheiding() ? u"\u2014"_s : k.naam + (k.aan ? u" \u2713"_s : QString()));
    return uit;
}

// Runs the first choice with this name. An unknown name does nothing, so the checks after the call
// have to show that something changed.
void kies(const QList<Repertoirefilterknoppenmodel::Keuze>& keuzes, const QString& naam) {
    for (const auto& k : keuzes)
        if (k.naam == naam)
            return k.kies();
}

} // namespace

class RepertoirefilterknoppenmodelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this table with teksten() by name and runs that once per row. The values in a
    // row follow the order of the columns.
    void teksten_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("verborgen");
        QTest::addColumn<bool>("zonder");
        QTest::addColumn<QString>("statustekst");
        QTest::addColumn<QString>("categorietekst");
        QTest::addColumn<bool>("categorieActief");
        const QStringList geen;
        QTest::newRow("alles") << QString() << geen << false << u"Status: Alle"_s << u"Categorie: Alle"_s
                               << false;
        QTest::newRow("in studie") << u"inStudie"_s << geen << false << u"In studie"_s << u"Categorie: Alle"_s
                                   << false;
        QTest::newRow("afgewerkt") << u"afgewerkt"_s << geen << false << u"Afgewerkt"_s
                                   << u"Categorie: Alle"_s << false;
        // The filter holds the key "etude", while the pill shows the listed name with its accent.
        QTest::newRow("een verborgen") << QString() << QStringList{u"etude"_s} << false << u"Status: Alle"_s
                                       << u"Zonder \u00c9tude"_s << true;
        QTest::newRow("twee verborgen") << QString() << QStringList{u"etude"_s, u"sonate"_s} << false
                                        << u"Status: Alle"_s << u"2 categorie\u00ebn verborgen"_s << true;
        // Hiding the works without a category counts as one more: one key plus that makes two.
        QTest::newRow("een en zonder") << QString() << QStringList{u"sonate"_s} << true << u"Status: Alle"_s
                                       << u"2 categorie\u00ebn verborgen"_s << true;
        QTest::newRow("enkel met categorie")
            << QString() << geen << true << u"Status: Alle"_s << u"Enkel met categorie"_s << true;
        // A key of a name no longer listed: the text says nothing is hidden, yet the pill is active.
        QTest::newRow("onbekende sleutel") << QString() << QStringList{u"menuet"_s} << false
                                           << u"Status: Alle"_s << u"Categorie: Alle"_s << true;
    }

    void teksten() {
        QFETCH(QString, status);
        QFETCH(QStringList, verborgen);
        QFETCH(bool, zonder);
        Repertoirefilter f = Repertoirefilter::uitTekst(status);
        f.verborgen = QSet<QString>(verborgen.cbegin(), verborgen.cend());
        f.zonderVerborgen = zonder;
        Pillen p({u"\u00c9tude"_s, u"Sonate"_s}, f);
        QTEST(p.model.statustekst(), "statustekst");
        // An empty status text stands for no status, and the pill is then inactive.
        QCOMPARE(p.model.statusActief(), !status.isEmpty());
        QTEST(p.model.categorietekst(), "categorietekst");
        QTEST(p.model.categorieActief(), "categorieActief");
    }

    void statuskeuzes() {
        // With no categories to choose from there is no category pill.
        Pillen p({});
        QVERIFY(!p.model.heeftCategoriepil());
        QCOMPARE(regels(p.model.statuskeuzes()),
                 (QStringList{u"Alle \u2713"_s, u"\u2014"_s, u"In studie"_s, u"Afgewerkt"_s}));
        for (const auto& k : p.model.statuskeuzes())
            QVERIFY(k.scheiding() || k.sluit);
        // Set on the filter directly, behind the model's back: the pick that follows must start
        // from the current filter and keep the hidden categories.
        p.filter.verborgen = {u"etude"_s};
        kies(p.model.statuskeuzes(), u"In studie"_s);
        QCOMPARE(p.filter.status, std::optional(RepertoireStatus::inStudie));
        QCOMPARE(p.filter.verborgen, QSet<QString>{u"etude"_s});
        p.model.laatStatusLos();
        QCOMPARE(p.filter.status, std::nullopt);
    }

    // A tick here means shown, so picking a ticked entry hides it and picking it again brings it
    // back. These choices leave the menu open, unlike those of the status, so several can be
    // changed in a row.
    void categoriekeuzes() {
        Pillen p({u"\u00c9tude"_s, u"Sonate"_s});
        QCOMPARE(regels(p.model.categoriekeuzes()), (QStringList{u"\u00c9tude \u2713"_s, u"Sonate \u2713"_s,
                                                                 u"\u2014"_s, u"Zonder categorie \u2713"_s}));
        for (const auto& k : p.model.categoriekeuzes())
            QVERIFY(!k.sluit);
        kies(p.model.categoriekeuzes(), u"\u00c9tude"_s);
        // What gets stored is the search form of the name, not the name itself.
        QCOMPARE(p.filter.verborgen, QSet<QString>{zoekvorm(u"\u00c9tude")});
        kies(p.model.categoriekeuzes(), u"Zonder categorie"_s);
        QVERIFY(p.filter.zonderVerborgen);
        QCOMPARE(regels(p.model.categoriekeuzes()),
                 (QStringList{u"\u00c9tude"_s, u"Sonate \u2713"_s, u"\u2014"_s, u"Zonder categorie"_s}));
        kies(p.model.categoriekeuzes(), u"\u00c9tude"_s);
        QVERIFY(p.filter.verborgen.isEmpty());

        // Clearing is two writes and takes unlisted keys too.
        p.filter.verborgen = {u"menuet"_s, u"sonate"_s};
        // Drops the writes of the picks above, so that the count below is of the clearing alone.
        p.geschreven.clear();
        p.model.laatCategorieLos();
        QCOMPARE(p.geschreven.size(), 2);
        // The first write empties the keys while works without a category are still hidden, as
        // picked earlier; the second lifts that too and ends at the filter that shows everything.
        QVERIFY(p.geschreven[0].verborgen.isEmpty());
        QVERIFY(p.geschreven[0].zonderVerborgen);
        QCOMPARE(p.filter, Repertoirefilter::alles());
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(RepertoirefilterknoppenmodelTest)
#include "RepertoirefilterknoppenmodelTest.moc"
