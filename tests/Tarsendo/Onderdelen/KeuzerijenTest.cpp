// The rows of a picker's list follow a new list in place: a tick is announced for its own row alone,
// a row whose height changes says so, rows that come and go are inserted and removed, and a new order
// starts the list anew.
#include "Tarsendo/Onderdelen/Keuzerijen.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the same list on every call, with ids R0, R1 and so on and one unticked tick per row. A
// case can therefore change one thing in a fresh copy and differ from the starting list in that
// alone.
QList<Keuzerij> rijen(int aantal) {
    QList<Keuzerij> uit;
    for (int n = 0; n < aantal; ++n) {
        Keuzerij rij;
        rij.id = u"R"_s + QString::number(n);
        rij.naam = u"Leerling "_s + QString::number(n);
        rij.vinkjes = {Keuzerij::Vinkje::van(rij.id, {}, false, {})};
        uit.append(rij);
    }
    return uit;
}

} // namespace

class KeuzerijenTest : public QObject {
    Q_OBJECT

private slots:
    // "anders" lists the rows announced as changed and "hoger" tells whether a height change was
    // among them. "erbij" and "weg" count signals, not rows.
    void volgt_data() {
        QTest::addColumn<QList<Keuzerij>>("nieuw");
        QTest::addColumn<QList<int>>("anders");
        QTest::addColumn<bool>("hoger");
        QTest::addColumn<int>("erbij");
        QTest::addColumn<int>("weg");
        QTest::addColumn<bool>("opnieuw");
        QList<Keuzerij> vinkje = rijen(500);
        vinkje[250].vinkjes[0].aan = true;
        QTest::newRow("een vinkje") << vinkje << QList<int>{250} << false << 0 << 0 << false;
        QList<Keuzerij> regel = rijen(500);
        regel[7].onder = u"Piano"_s;
        QTest::newRow("een regel meer") << regel << QList<int>{7} << true << 0 << 0 << false;
        QList<Keuzerij> minder = rijen(500);
        // R100 up to R149 are adjacent, so their removal is expected as one signal for all fifty
        // rows.
        minder.remove(100, 50);
        QTest::newRow("een reeks weg") << minder << QList<int>{} << false << 0 << 1 << false;
        QList<Keuzerij> meer = rijen(500);
        Keuzerij nieuw;
        nieuw.id = u"N"_s;
        nieuw.naam = u"Nieuw"_s;
        meer.insert(3, nieuw);
        QTest::newRow("een rij erbij") << meer << QList<int>{} << false << 1 << 0 << false;
        QList<Keuzerij> omgekeerd = rijen(500);
        // The same ids in reverse: nothing comes or goes, and one reset replaces all finer
        // signals.
        std::reverse(omgekeerd.begin(), omgekeerd.end());
        QTest::newRow("andere volgorde") << omgekeerd << QList<int>{} << false << 0 << 0 << true;
    }
    void volgt() {
        QFETCH(QList<Keuzerij>, nieuw);
        QFETCH(QList<int>, anders);
        QFETCH(bool, hoger);
        QFETCH(int, erbij);
        QFETCH(int, weg);
        QFETCH(bool, opnieuw);
        Keuzerijen model;
        // The first fill comes before the spies exist, so only the signals of the second call are
        // counted.
        model.zet(rijen(500));
        QSignalSpy gewijzigd(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy ingevoegd(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy verwijderd(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy gereset(&model, &QAbstractItemModel::modelReset);
        model.zet(nieuw);
        QCOMPARE(model.rijen(), nieuw);
        QCOMPARE(gereset.size(), opnieuw ? 1 : 0);
        QCOMPARE(ingevoegd.size(), erbij);
        QCOMPARE(verwijderd.size(), weg);
        QList<int> rijenGemeld;
        bool hoogteGemeld = false;
        for (const QList<QVariant>& melding : std::as_const(gewijzigd)) {
            // One signal may cover a range of rows, so it is unfolded from its first to its last
            // row. Neighbouring changes may then be announced together or apart with the same
            // outcome.
            for (int r = melding.at(0).toModelIndex().row(); r <= melding.at(1).toModelIndex().row(); ++r)
                rijenGemeld.append(r);
            // Argument 2 holds the changed roles; one signal naming the height role is enough.
            hoogteGemeld |= melding.at(2).value<QList<int>>().contains(Keuzerijen::hoogteRol);
        }
        QCOMPARE(rijenGemeld, anders);
        QCOMPARE(hoogteGemeld, hoger);
        // Looking up by id must follow the new places too: after the insertion R3 sits at row 4,
        // after the removal R150 at row 100, and after the reversal R0 at row 499.
        for (const Keuzerij& rij : nieuw)
            QCOMPARE(model.rij(model.plaatsVan(rij.id)).id, rij.id);
    }
};

QTEST_MAIN(KeuzerijenTest)
#include "KeuzerijenTest.moc"
