// When a template window may show its template: only with the very store the workspace keeps for it,
// while the main windows use that store and it still holds the template.
#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Venster/SjabloonvensterModel.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks in headless tests when a window model bound to a template id counts as valid, and that it
// turns invalid only once. The fixture holds one Werkplek and two stores with equal templates, s1
// and s2, so a wrong store can be told apart only by its pointer. Each test first makes a store
// active through schermVerschenen, then fills werkplek.sjablonen, directly or with openSjabloon,
// and only then builds the model. From there the tests change the store or the Werkplek and read
// the model's state, its signals and the entries left in sjablonen.
struct Vensteropstelling : Opstelling {
    Geheugenvoorkeuren voorkeuren;
    Werkplek werkplek{voorkeuren};
    std::shared_ptr<Administratie> a = maakMetSjablonen();
    std::shared_ptr<Administratie> ander = maakMetSjablonen();

    // Each call gives a new store on its own Nepbewaarplaats, so a and ander are equal in content
    // yet never the same pointer.
    std::shared_ptr<Administratie> maakMetSjablonen() {
        std::shared_ptr<Administratie> nieuw = maakOp(std::make_shared<Nepbewaarplaats>(g));
        for (const auto& [id, naam] :
             {std::pair(u"s1"_s, u"Trompet 2.3"_s), std::pair(u"s2"_s, u"Piano"_s)}) {
            Jaarplansjabloon s;
            s.id = id;
            s.naam = naam;
            nieuw->bewaarJaarplansjabloon(s);
        }
        return nieuw;
    }
};

} // namespace

class SjabloonvensterModelTest : public QObject {
    Q_OBJECT

private slots:
    // Each failing row departs from the valid first row in one respect, named by the text that
    // geldigheid compares.
    void geldigheid_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<bool>("geldig");
        QTest::newRow("zelfde store") << u"zelfde"_s << true;
        QTest::newRow("andere store actief") << u"ander actief"_s << false;
        QTest::newRow("geen store actief") << u"niets actief"_s << false;
        QTest::newRow("gelijk maar niet dezelfde") << u"andere bewaard"_s << false;
        QTest::newRow("onbekend id") << u"onbekend"_s << false;
        QTest::newRow("zonder id") << u"zonder id"_s << false;
        QTest::newRow("sjabloon weg") << u"weg"_s << false;
    }
    void geldigheid() {
        QFETCH(QString, geval);
        QFETCH(bool, geldig);
        Vensteropstelling o;
        o.werkplek.schermVerschenen(geval == u"ander actief"_s ? o.ander : o.a);
        if (geval == u"niets actief"_s)
            o.werkplek.schermVerdwenen(o.a.get());
        // Inserted after schermVerdwenen, which empties sjablonen when the last screen goes. So in
        // "niets actief" the entry is there and only the active store is lacking.
        o.werkplek.sjablonen.insert(u"s1"_s, geval == u"andere bewaard"_s ? o.ander : o.a);
        if (geval == u"weg"_s)
            o.a->verwijderJaarplansjabloon(u"s1"_s);
        const std::optional<QString> id = geval == u"zonder id"_s  ? std::nullopt
                                          : geval == u"onbekend"_s ? std::optional(u"s9"_s)
                                                                   : std::optional(u"s1"_s);
        SjabloonvensterModel m(o.werkplek, id);
        QCOMPARE(m.geldig(), geldig);
        // An invalid model must not hand out a, even where a is active and kept for s1, as with
        // the id s9.
        QCOMPARE(m.administratie() == o.a, geldig);
        QCOMPARE(m.titel(), geldig ? u"Sjabloon \u00B7 Trompet 2.3"_s : u"Sjabloon"_s);
    }

    // An open window follows renames; deleting its template, another store becoming the active one
    // or the last main window going makes it invalid, once and for good.
    void wordtOngeldig_data() {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("verwijderd") << u"verwijderd"_s;
        QTest::newRow("andere store") << u"andere store"_s;
        QTest::newRow("afgemeld") << u"afgemeld"_s;
    }
    void wordtOngeldig() {
        QFETCH(QString, hoe);
        Vensteropstelling o;
        o.werkplek.schermVerschenen(o.a);
        o.werkplek.openSjabloon(o.a, u"s1"_s);
        SjabloonvensterModel m(o.werkplek, u"s1"_s);
        // The spies start after construction, so they count only what later changes cause.
        QSignalSpy titel(&m, &SjabloonvensterModel::titelGewijzigd);
        QSignalSpy ongeldig(&m, &SjabloonvensterModel::ongeldig);

        o.a->wijzigJaarplansjabloon(u"s1"_s, [](Jaarplansjabloon& s) { s.naam = u"Trompet 2.4"_s; });
        QCOMPARE(titel.size(), 1);
        QCOMPARE(m.titel(), u"Sjabloon \u00B7 Trompet 2.4"_s);
        // Losing another template of the same store must leave this window valid.
        o.a->verwijderJaarplansjabloon(u"s2"_s);
        QVERIFY(ongeldig.isEmpty());

        if (hoe == u"verwijderd"_s) {
            o.a->verwijderJaarplansjabloon(u"s1"_s);
        } else if (hoe == u"andere store"_s) {
            o.werkplek.schermVerschenen(o.ander);
            QVERIFY(!o.werkplek.sjablonen.contains(u"s1"_s));
        } else {
            o.werkplek.schermVerdwenen(o.a.get());
            QVERIFY(o.werkplek.sjablonen.isEmpty());
        }
        // Exactly one signal, also where the active store and the kept entry both change in a
        // single step.
        QCOMPARE(ongeldig.size(), 1);
        QVERIFY(!m.geldig());
        // The same store coming back does not revive it.
        o.werkplek.schermVerschenen(o.a);
        // After "andere store" and "afgemeld" a still holds s1, so with this entry every condition
        // is met again, yet the count must stay 1.
        o.werkplek.sjablonen.insert(u"s1"_s, o.a);
        o.a->wijzigJaarplansjabloon(u"s2"_s, [](Jaarplansjabloon& s) { s.naam = u"Piano 2"_s; });
        QCOMPARE(ongeldig.size(), 1);
    }

    // A closed window lets go of its store; an entry a newer window made for another store stays.
    void geslotenVensterVergeetZijnStore() {
        Vensteropstelling o;
        o.werkplek.schermVerschenen(o.a);
        o.werkplek.openSjabloon(o.a, u"s1"_s);
        o.werkplek.openSjabloon(o.a, u"s2"_s);
        // Built and destroyed at once: the destructor alone must remove the entry for s1 and leave
        // that for s2.
        std::make_unique<SjabloonvensterModel>(o.werkplek, u"s1"_s).reset();
        QCOMPARE(o.werkplek.sjablonen.keys(), QStringList{u"s2"_s});

        auto m = std::make_unique<SjabloonvensterModel>(o.werkplek, u"s2"_s);
        // Insert replaces the value under s2, so the model closes while its key belongs to ander.
        // Removing by key without comparing stores would drop that entry.
        o.werkplek.sjablonen.insert(u"s2"_s, o.ander);
        m.reset();
        // A missing key would give a null pointer here, so this also proves that the entry is
        // still there.
        QCOMPARE(o.werkplek.sjablonen.value(u"s2"_s), o.ander);
    }
};

QTEST_GUILESS_MAIN(SjabloonvensterModelTest)
#include "SjabloonvensterModelTest.moc"
