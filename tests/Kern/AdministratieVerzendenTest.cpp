// The store's services, sends, uploads, short notice and the cache of share links.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/GeenAgendadienst.h"
#include "Kern/GeenDeeldienst.h"
#include "Kern/GeenDelingsdienst.h"
#include "Kern/GeenLesmomentvraagdienst.h"
#include "Kern/NepWekker.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Serves share links and counts the reads.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;

    QList<Deellink> links;
    bool faalt = false;
    int lezingen = 0;

    // The count goes up before the throw, so a failed read counts too. The id is ignored: every
    // work gets the same list. As this is a coroutine, the exception travels in the task and
    // surfaces where the task is awaited.
    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        ++lezingen;
        if (faalt)
            throw Nepfout("geen verbinding");
        QList<Deellink> uit = links;
        co_return uit;
    }
};

// The link belongs to work W and lives seven days from its creation: one made three days ago has
// four days left.
Deellink link(const QString& id, const QDateTime& gemaakt) {
    Deellink l;
    l.id = id;
    l.werkId = u"W"_s;
    l.gemaaktOp = gemaakt;
    l.vervaltOp = gemaakt.addDays(7);
    return l;
}

// Members are built in the order they stand here, and the store takes references or pointers from
// those before it. So it stays last, which also means it is destroyed first.
struct Winkel {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    std::shared_ptr<Deeldienst> delen = std::make_shared<GeenDeeldienst>();
    std::shared_ptr<Delingsdienst> delingen = std::make_shared<GeenDelingsdienst>();
    std::shared_ptr<Lesmomentvraagdienst> vragen = std::make_shared<GeenLesmomentvraagdienst>();
    std::shared_ptr<Agendadienst> agendadienst = std::make_shared<GeenAgendadienst>();
    // Two separate sources of time go in: the tests move the clock to age cached links and the
    // wekker to let a short notice run out. Moving one does not move the other.
    Administratie store{bewaarplaats, std::nullopt, std::make_shared<GeenBestandsopslag>(),
                        delen,        delingen,     vragen,
                        agendadienst, &o.doelen,    o.klok,
                        o.voorkeuren, wekker};
};

} // namespace

class AdministratieVerzendenTest : public QObject {
    Q_OBJECT

private slots:
    void dienstenZoalsGegeven() {
        Winkel w;
        // Shared pointers compare by address, so these checks ask for the very object that was
        // passed in.
        QCOMPARE(w.store.delen(), w.delen);
        QCOMPARE(w.store.delingen(), w.delingen);
        QCOMPARE(w.store.vragen(), w.vragen);
        QCOMPARE(w.store.agendadienst(), w.agendadienst);
        QVERIFY(w.store.mailverzendingen().isEmpty());
        QVERIFY(w.store.opladingen().isEmpty());
        QCOMPARE(w.store.korteMelding(), std::nullopt);
    }

    // A store built without services must not be able to claim that a mail left.
    void zonderDienstenWordtNietsVerstuurd() {
        Opstelling o;
        Administratie& a = o.maak();
        // QVERIFY leaves the test when it fails, so the calls below never go through a null
        // pointer.
        QVERIFY(a.delen() && a.delingen() && a.vragen() && a.agendadienst());
        QCOMPARE(wacht(a.delen()->stuurLesmail({u"a@b.be"_s}, u"Les"_s, u"T"_s, {}, false, std::nullopt)),
                 std::optional(GeenDeeldienst::melding));
        QVERIFY(wacht(a.vragen()->stuurLesmomentvragen({})).has_value());
        QVERIFY(wacht(a.agendadienst()->werkAgendasBij(std::nullopt, true)).has_value());
        QVERIFY(!a.delen()->laatsteWacht());
    }

    // Sends and uploads are never compared: even the same list notifies.
    void verzendingenMeldenAltijd() {
        Winkel w;
        QSignalSpy mails(&w.store, &Administratie::mailverzendingenGewijzigd);
        QSignalSpy opladingen(&w.store, &Administratie::opladingenGewijzigd);
        const auto verzending = std::make_shared<Mailverzending>(u"Mail"_s, 1, std::nullopt);
        w.store.wijzigMailverzendingen([&](auto& lijst) { lijst.append(verzending); });
        // Hands back the list the store already holds, which still brings the second signal.
        w.store.zetMailverzendingen(w.store.mailverzendingen());
        QCOMPARE(mails.count(), 2);
        w.store.zetOpladingen({});
        QCOMPARE(opladingen.count(), 1);
        QCOMPARE(w.store.mailverzendingen().first().get(), verzending.get());
    }

    void korteMeldingVerdwijntNaDrieSeconden() {
        Winkel w;
        QSignalSpy gewijzigd(&w.store, &Administratie::korteMeldingGewijzigd);
        // With true the notice has no end of its own: ten seconds later it is still there.
        w.store.toonKorteMelding(u"Wordt overgenomen…"_s, true);
        w.wekker.verzet(10s);
        QCOMPARE(w.store.korteMelding()->tekst, u"Wordt overgenomen…"_s);
        // With false the three seconds start: after two the text still stands, after one more it
        // is gone.
        w.store.toonKorteMelding(u"Overgenomen"_s, false);
        w.wekker.verzet(2s);
        QCOMPARE(w.store.korteMelding()->tekst, u"Overgenomen"_s);
        w.wekker.verzet(1s);
        QCOMPARE(w.store.korteMelding(), std::nullopt);
        // One signal each for showing, replacing and clearing.
        QCOMPARE(gewijzigd.count(), 3);
    }

    void deellinksNieuwsteEerstEnEenMinuutBewaard() {
        Winkel w;
        const QDateTime nu = w.o.klok.nu();
        // Given out of order, at three, one and two days old, so the order checked below has to
        // come from the store.
        w.bewaarplaats->links = {link(u"oud"_s, nu.addDays(-3)), link(u"nieuw"_s, nu.addDays(-1)),
                                 link(u"midden"_s, nu.addDays(-2))};
        const auto ids = [](const QList<Deellink>& links) {
            QStringList uit;
            for (const Deellink& l : links)
                uit.append(l.id);
            return uit;
        };
        QCOMPARE(ids(wacht(w.store.deellinksVanWerk(u"W"_s, false))),
                 QStringList({u"nieuw"_s, u"midden"_s, u"oud"_s}));
        QCOMPARE(w.bewaarplaats->lezingen, 1);

        w.o.klok.verzet(59);
        wacht(w.store.deellinksVanWerk(u"W"_s, false));
        QCOMPARE(w.bewaarplaats->lezingen, 1);
        wacht(w.store.deellinksVanWerk(u"W"_s, true)); // a fresh read is always a read
        QCOMPARE(w.bewaarplaats->lezingen, 2);
        // Sixty seconds after the last read the store reads again, while fifty-nine was still
        // answered from the cache.
        w.o.klok.verzet(60);
        wacht(w.store.deellinksVanWerk(u"W"_s, false));
        QCOMPARE(w.bewaarplaats->lezingen, 3);
        // The cache is kept per work, so another id is a miss even though no time has passed.
        wacht(w.store.deellinksVanWerk(u"ANDER"_s, false));
        QCOMPARE(w.bewaarplaats->lezingen, 4);

        // A failed read gives nothing and leaves the cache as it was.
        w.bewaarplaats->faalt = true;
        QVERIFY(wacht(w.store.deellinksVanWerk(u"W"_s, true)).isEmpty());
        QCOMPARE(w.store.bekendeDeellinks.value(u"W"_s).links.size(), 3);
        // Reads still fail here, so three links can only have come from the cache.
        QCOMPARE(wacht(w.store.deellinksVanWerk(u"W"_s, false)).size(), 3);
    }
};

QTEST_GUILESS_MAIN(AdministratieVerzendenTest)
#include "AdministratieVerzendenTest.moc"
