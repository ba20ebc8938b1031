// The items list's rows without a display: a move, a change, a new item and a removal each reach the
// rows they concern as one announcement and never start the rows over, and after any series of
// changes the rows are exactly the list's.
#include "Tarsendo/Jaarplannen/Itemrijen.h"

#include "Itemplan.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"

#include <QSignalSpy>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Members are declared in the order they build on each other, so destruction runs backwards: rows,
// list and column go before the preferences, editing state and plan they were built over.
struct Rijenplan {
    Itemplan plan;
    Itembewerking bewerking;
    Geheugenvoorkeuren voorkeuren;
    std::unique_ptr<ItemkolomModel> kolom;
    std::unique_ptr<ItemlijstModel> lijst;
    std::unique_ptr<Itemrijen> rijen;

    explicit Rijenplan(int aantal = 8) {
        // Steps of five letters leave the titles unsorted: p1 to p8 get F, K, P, U, Z, E, J, O, so
        // sorting by title really moves rows.
        for (int i = 1; i <= aantal; ++i)
            plan.punten.append(itempunt(u"p%1"_s.arg(i), u"Item %1"_s.arg(QChar(u'A' + (i * 5) % 26))));
        // The source's callback captures the plan's address, so a Rijenplan has to stay where it
        // was built.
        kolom = std::make_unique<ItemkolomModel>(bewerking, plan.bron(), u"jaarplan"_s, voorkeuren);
        // From here on a change to the plan also hands the column its new items; without this link
        // the plan would change and the rows would never hear of it.
        plan.kolom = kolom.get();
        lijst = std::make_unique<ItemlijstModel>(*kolom, nullptr);
        rijen = std::make_unique<Itemrijen>(*lijst);
    }
    QStringList ids() const {
        QStringList uit;
        for (const ItemrijModel& rij : rijen->rijen())
            uit.append(rij.id());
        return uit;
    }
    // Goes through the plan's callback, so a change that leaves the items equal stops there and
    // never reaches the column.
    void werkBij(const Itembron::Wijziging& wijziging) { kolom->bron().werkBij(wijziging); }
};

// Which announcements the rows made, in order.
struct Logboek {
    QStringList regels;
    // The connections capture this log but end with the rows, so the log may not be moved or
    // copied while rows still announce.
    explicit Logboek(Itemrijen& rijen) {
        QObject::connect(&rijen, &QAbstractItemModel::modelReset, &rijen, [this] { regels << u"opnieuw"_s; });
        QObject::connect(&rijen, &QAbstractItemModel::layoutChanged, &rijen,
                         [this] { regels << u"schikking"_s; });
        QObject::connect(&rijen, &QAbstractItemModel::rowsMoved, &rijen,
                         [this](const QModelIndex&, int van, int tot, const QModelIndex&, int naar) {
                             // Qt counts the target as a row before the move: row 3 going down one
                             // place lands before row 5, not 4.
                             regels << u"verplaatst %1-%2 voor %3"_s.arg(van).arg(tot).arg(naar);
                         });
        QObject::connect(
            &rijen, &QAbstractItemModel::rowsInserted, &rijen,
            [this](const QModelIndex&, int van, int tot) { regels << u"bij %1-%2"_s.arg(van).arg(tot); });
        QObject::connect(
            &rijen, &QAbstractItemModel::rowsRemoved, &rijen,
            [this](const QModelIndex&, int van, int tot) { regels << u"weg %1-%2"_s.arg(van).arg(tot); });
        QObject::connect(&rijen, &QAbstractItemModel::dataChanged, &rijen,
                         [this](const QModelIndex& van, const QModelIndex& tot) {
                             regels << u"anders %1-%2"_s.arg(van.row()).arg(tot.row());
                         });
    }
};

} // namespace

class ItemrijenTest : public QObject {
    Q_OBJECT

private slots:
    void eenWijzigingEenMelding_data() {
        QTest::addColumn<int>("geval");
        QTest::addColumn<QStringList>("meldingen");
        // A row moved in the middle stays what it was; at the ends the first and last rows change.
        QTest::newRow("lager") << 0 << QStringList{u"verplaatst 3-3 voor 5"_s};
        // Moving p4 up is announced as its neighbour p3, row 2, going down past it; the resulting
        // order is the same.
        QTest::newRow("hoger") << 1 << QStringList{u"verplaatst 2-2 voor 4"_s};
        QTest::newRow("laatste naar het begin")
            << 2 << QStringList{u"verplaatst 7-7 voor 0"_s, u"anders 0-1"_s, u"anders 7-7"_s};
        QTest::newRow("titel") << 3 << QStringList{u"anders 5-5"_s};
        // Old last row 7 is announced too, since it no longer closes the list.
        QTest::newRow("nieuw aan het einde") << 4 << QStringList{u"bij 8-8"_s, u"anders 7-7"_s};
        QTest::newRow("weggehaald") << 5 << QStringList{u"weg 2-2"_s};
        // Sorted, the order is p6, p1, p7, p2, p8, p3, p4, p5. Rows 0 and 1 hold the new and the
        // former first item, row 4 the former last (p8) and row 7 the new last (p5).
        QTest::newRow("op alfabet") << 6
                                    << QStringList{u"schikking"_s, u"anders 0-1"_s, u"anders 4-4"_s,
                                                   u"anders 7-7"_s};
        QTest::newRow("selecteren") << 7 << QStringList{u"anders 0-7"_s};
        QTest::newRow("aanvinken") << 8 << QStringList{u"anders 4-4"_s};
    }
    void eenWijzigingEenMelding() {
        QFETCH(int, geval);
        QFETCH(QStringList, meldingen);
        Rijenplan v;
        Logboek log(*v.rijen);
        switch (geval) {
        case 0:
            v.lijst->verplaats(u"p4"_s, +1);
            break;
        case 1:
            v.lijst->verplaats(u"p4"_s, -1);
            break;
        case 2:
            v.werkBij([](QList<Jaarplanpunt>& p) { Jaarplanregels::verplaatsItems({u"p8"_s}, u"p1"_s, p); });
            break;
        case 3:
            v.werkBij([](QList<Jaarplanpunt>& p) { p[5].tekst = u"Samenspel"_s; });
            break;
        case 4:
            v.werkBij([](QList<Jaarplanpunt>& p) { p.append(itempunt(u"p9"_s, u"Nieuw"_s)); });
            break;
        case 5:
            v.werkBij([](QList<Jaarplanpunt>& p) { p.removeAt(2); });
            break;
        case 6:
            // The question comes before the answer, and only the confirmed sort may show up in the
            // log.
            v.lijst->vraagOpAlfabet();
            v.lijst->beantwoordOpAlfabet(true);
            break;
        case 7:
            v.lijst->beginSelecteren();
            break;
        default:
            v.bewerking.zetSelecteert(true);
            // Turning selection on announces rows by itself; clearing leaves just the tick on p5,
            // row 4.
            log.regels.clear();
            v.lijst->wisselSelectie(u"p5"_s);
            break;
        }
        QCOMPARE(log.regels, meldingen);
        QCOMPARE(v.ids(), v.plan.ids());
        // Compares whole rows, so stale contents under a correct id fail as well.
        QCOMPARE(v.rijen->rijen(), v.lijst->rijen());
    }

    // Whatever happens, in whatever order, the rows are the list's rows, and never start over.
    void volgtElkeReeks() {
        Rijenplan v(12);
        Logboek log(*v.rijen);
        // A fixed seed makes std::mt19937 give the same draws on each run, so a failing series can
        // be repeated.
        std::mt19937 toeval(11);
        // Starts well above p12, so an inserted item never shares an id with one from the
        // constructor.
        int nieuw = 100;
        for (int stap = 0; stap < 300; ++stap) {
            const QStringList ids = v.plan.ids();
            // An empty plan gives an empty id, which avoids a remainder by zero; the move below is
            // then tried with that id.
            const QString gekozen = ids.isEmpty() ? QString() : ids.at(int(toeval() % ids.size()));
            switch (toeval() % 6) {
            case 0:
                v.lijst->verplaats(gekozen, toeval() % 2 ? 1 : -1);
                break;
            case 1:
                v.werkBij([&](QList<Jaarplanpunt>& p) {
                    // The extra one allows insertion after the last item, and into an empty plan.
                    p.insert(int(toeval() % (p.size() + 1)), itempunt(u"p%1"_s.arg(nieuw++), u"Nieuw"_s));
                });
                break;
            case 2:
                if (!ids.isEmpty())
                    v.werkBij([&](QList<Jaarplanpunt>& p) { p.removeAt(int(toeval() % p.size())); });
                break;
            case 3: {
                // Several at once, as a drag of ticked rows does.
                QStringList mee;
                for (const QString& id : ids)
                    if (toeval() % 3 == 0)
                        mee.append(id);
                // No target in about a quarter of the draws; otherwise the target may itself be
                // among the moved items.
                const std::optional<QString> voor = ids.isEmpty() || toeval() % 4 == 0
                                                        ? std::nullopt
                                                        : std::optional(ids.at(int(toeval() % ids.size())));
                // The moved ids travel as one string, a line per id, and may be empty when no item
                // was drawn.
                v.lijst->landt({mee.join(u'\n')}, voor);
                break;
            }
            case 4:
                // Items that already have this period stay equal, so later draws also cover a
                // change that writes nothing.
                v.werkBij([&](QList<Jaarplanpunt>& p) {
                    if (!p.isEmpty())
                        p[int(toeval() % p.size())].periode = u"Mei"_s;
                });
                break;
            default:
                v.bewerking.zetSelecteert(!v.bewerking.selecteert());
                break;
            }
            // Checked after each step, so a failure stops at the first change that went wrong.
            QCOMPARE(v.ids(), v.plan.ids());
            QCOMPARE(v.rijen->rijen(), v.lijst->rijen());
        }
        // The log was never cleared, so this covers all 300 steps.
        QVERIFY(!log.regels.contains(u"opnieuw"_s));
    }
};

QTEST_GUILESS_MAIN(ItemrijenTest)
#include "ItemrijenTest.moc"
