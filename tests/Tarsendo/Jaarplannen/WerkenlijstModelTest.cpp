// The works list of a plan: goal codes in code order, choosing and releasing through the host's
// choice, and the optional actions.
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::optional<Onderwijsdoel> codedoel(const QString& id) {
    // "x…" ids are unknown to the goals source.
    if (id.startsWith(u'x'))
        return std::nullopt;
    Onderwijsdoel d;
    d.id = id;
    d.code = id;
    return d;
}

QStringList codes(const WerkenlijstModel::Rij& rij) {
    QStringList uit;
    for (const Onderwijsdoel& d : rij.doelen)
        uit.append(d.code);
    return uit;
}

struct Lijstopstelling {
    std::optional<QString> gekozen;
    QList<Jaarplanwerk> weg;
    WerkenlijstModel model;

    explicit Lijstopstelling(bool metActies = true) : model(invoer(metActies), codedoel) {}
    WerkenlijstModel::Invoer invoer(bool metActies) {
        WerkenlijstModel::Invoer i;
        i.werken = {{u"W1"_s, u"Etude"_s, {}, {u"1.10"_s, u"1.2"_s, u"1.9"_s}},
                    {u"W2"_s, u"Rondo"_s, u"Mozart"_s, {u"x1"_s}}};
        i.heeftDoelen = true;
        i.gekozen = [this] { return gekozen; };
        i.zetGekozen = [this](std::optional<QString> id) { gekozen = std::move(id); };
        if (metActies) {
            i.toevoegen = [] {};
            i.verwijder = [this](const Jaarplanwerk& w) { weg.append(w); };
            i.repertoireitem = [](const QString& werkId) {
                RepertoireItem r;
                r.id = u"r-"_s + werkId;
                return werkId == u"W1"_s ? std::optional(r) : std::nullopt;
            };
        }
        return i;
    }
};

} // namespace

class WerkenlijstModelTest : public QObject {
    Q_OBJECT

private slots:
    // Goals show in code order; unknown ones are skipped, so a work of only those shows no codes.
    void doelenInCodevolgorde() {
        Lijstopstelling o;
        const QList<WerkenlijstModel::Rij> rijen = o.model.rijen();
        QCOMPARE(rijen.size(), 2);
        QCOMPARE(codes(rijen[0]), (QStringList{u"1.2"_s, u"1.9"_s, u"1.10"_s}));
        QVERIFY(rijen[1].doelen.isEmpty());
        QVERIFY(rijen[0].eerste && !rijen[1].eerste);
    }

    // A click chooses, a second click releases, another row moves the choice; the tooltip follows.
    void kiezenEnLoslaten() {
        Lijstopstelling o;
        o.model.klik(u"W1"_s);
        QCOMPARE(o.gekozen, std::optional(u"W1"_s));
        QVERIFY(o.model.rijen()[0].gekozen);
        QCOMPARE(o.model.rijen()[0].hulp, WerkenlijstModel::loshulp);
        QCOMPARE(o.model.rijen()[1].hulp, WerkenlijstModel::kieshulp);
        o.model.klik(u"W2"_s);
        QCOMPARE(o.gekozen, std::optional(u"W2"_s));
        QVERIFY(!o.model.rijen()[0].gekozen);
        o.model.klik(u"W2"_s);
        QCOMPARE(o.gekozen, std::nullopt);
    }

    // The hint only over works with goals to link; without works, the empty text.
    void hintEnLeeg() {
        Lijstopstelling o;
        QVERIFY(o.model.toontHint() && !o.model.leeg());
        WerkenlijstModel::Invoer zonderDoelen = o.model.invoer();
        zonderDoelen.heeftDoelen = false;
        o.model.zetInvoer(zonderDoelen);
        QVERIFY(!o.model.toontHint());
        WerkenlijstModel::Invoer leeg = o.model.invoer();
        leeg.heeftDoelen = true;
        leeg.werken.clear();
        o.model.zetInvoer(leeg);
        QVERIFY(!o.model.toontHint() && o.model.leeg());
    }

    // Without actions there is nothing to add, remove or offer in the menu.
    void acties() {
        Lijstopstelling met;
        QVERIFY(met.model.heeftToevoegen() && met.model.heeftVerwijder());
        met.model.verwijder(met.model.rijen()[1].werk);
        QCOMPARE(met.weg.size(), 1);
        QCOMPARE(met.weg.first().id, u"W2"_s);
        QCOMPARE(met.model.menuitem(u"W1"_s)->id, u"r-W1"_s);
        QVERIFY(!met.model.menuitem(u"W2"_s));

        Lijstopstelling zonder(false);
        QVERIFY(!zonder.model.heeftToevoegen() && !zonder.model.heeftVerwijder());
        QVERIFY(!zonder.model.menuitem(u"W1"_s));
        zonder.model.verwijder(zonder.model.rijen()[0].werk); // nothing to call
    }
};

QTEST_GUILESS_MAIN(WerkenlijstModelTest)
#include "WerkenlijstModelTest.moc"
