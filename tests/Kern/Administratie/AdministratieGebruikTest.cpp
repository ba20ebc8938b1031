// The usage report: both records at a store's first report of a day, later that day only what changed.
#include "Opstelling.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Turns each report into a short line of text. A usage report is reduced to its number of pupils,
// so "gebruik 1" means one pupil.
class Gebruiksbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;

    QCoro::Task<> bewaarGebruik(Gebruik gebruik) override {
        g->log.append(u"gebruik %1"_s.arg(gebruik.aantalLeerlingen));
        co_return;
    }
    QCoro::Task<> bewaarToestel(Toestel) override {
        g->log.append(u"toestel"_s);
        co_return;
    }
    QCoro::Task<> telVerkeer(qint64 bytes, QString maand) override {
        g->log.append(u"verkeer %1 %2"_s.arg(bytes).arg(maand));
        co_return;
    }
};

// Adds one file per entry in groottes; an entry without a value is a file of unknown size.
Werk werk(const QString& id, QStringList instrumenten, QList<std::optional<qint64>> groottes) {
    Werk w;
    w.id = id;
    w.instrumenten = std::move(instrumenten);
    for (const auto& grootte : groottes) {
        Werk::Bestand b;
        b.bytes = grootte;
        w.bestanden.append(b);
    }
    return w;
}

} // namespace

class AdministratieGebruikTest : public QObject {
    Q_OBJECT

    Opstelling o;
    std::unique_ptr<Administratie> a;

    // Lets queued work finish, picks out the report lines and then empties the whole log. Each
    // call therefore shows just what came in since the one before.
    QStringList meldingen() {
        QCoreApplication::processEvents();
        QStringList lijst;
        for (const QString& regel : std::as_const(o.g->log))
            if (regel.startsWith(u"gebruik"_s) || regel == u"toestel"_s || regel.startsWith(u"verkeer"_s))
                lijst.append(regel);
        o.g->log.clear();
        return lijst;
    }

private slots:
    // Runs before each test. The fixture o is shared by all of them, so the data and the clock are
    // set anew before the store is built on them.
    void init() {
        o.g = std::make_shared<Nepgegevens>();
        o.klok.zet(dagInBrussel(2025, 10, 15));
        a = o.maakOp(std::make_shared<Gebruiksbewaarplaats>(o.g));
    }
    void cleanup() { a.reset(); }

    void perDagEnAlleenWatVerandert() {
        a->meldGebruik();
        QCOMPARE(meldingen(), (QStringList{u"toestel"_s, u"gebruik 0"_s}));
        // An hour later is still the same day and nothing has changed, so nothing is sent.
        o.klok.verzet(3600);
        a->meldGebruik();
        QCOMPARE(meldingen(), QStringList());
        // One more pupil changes the usage record but not the device record, so one line follows.
        a->zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        a->meldGebruik();
        QCOMPARE(meldingen(), QStringList{u"gebruik 1"_s});
        // A day later both records go out again, although the figures are the same.
        o.klok.verzet(24 * 3600);
        a->meldGebruik();
        QCOMPARE(meldingen(), (QStringList{u"toestel"_s, u"gebruik 1"_s}));
    }

    void cijfers() {
        // Three files in W1 and none in W2 make 3; the unknown size adds nothing, so 100 + 20 =
        // 120 bytes. Piano occurs in both works and is listed once.
        a->zetWerken({werk(u"W1"_s, {u"Piano"_s, u"Viool"_s}, {100, std::nullopt, 20}),
                      werk(u"W2"_s, {u"Piano"_s}, {})});
        const Gebruik g = a->gebruikscijfers();
        QCOMPARE(g.aantalWerken, 2);
        QCOMPARE(g.aantalPartituren, 3);
        QCOMPARE(g.bytes, 120);
        QCOMPARE(g.instrumenten, (QStringList{u"Piano"_s, u"Viool"_s}));
    }

    void openingen() {
        Werk::Bestand zonderGrootte;
        // With true as second argument nothing is counted. With false the opening is reported even
        // though the size is unknown, as 0 bytes in the month of the clock.
        a->telBestandsverkeer(zonderGrootte, true);
        QCOMPARE(meldingen(), QStringList());
        a->telBestandsverkeer(zonderGrootte, false);
        QCOMPARE(meldingen(), QStringList{u"verkeer 0 2025-10"_s});
    }
};

QTEST_GUILESS_MAIN(AdministratieGebruikTest)
#include "AdministratieGebruikTest.moc"
