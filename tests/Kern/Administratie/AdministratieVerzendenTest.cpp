// The store's services, sends, uploads, short notice and the cache of share links.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/Asyncstroom.h"
#include "Kern/Basis/NepWekker.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Serves share links and counts the reads.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;

    // The list goes back whole for any work id, so a test that asks for W or for ANDER gets the
    // same links and must tell the reads apart by the counter.
    QList<Deellink> links;
    // Fails reads alone; writes have their own switch further down, so one test can break saving
    // while reading still works, and the reverse.
    bool faalt = false;
    int lezingen = 0;
    // Every successful write is appended, a withdrawal included, so one link id can occur twice
    // here and last() is the latest state written.
    QList<Deellink> bewaard;
    bool schrijvenFaalt = false;

    QCoro::Task<> bewaarDeellink(Deellink link) override {
        // The throw comes before the append, so a failed write leaves no trace in the saved list.
        // Inside a coroutine the exception reaches the caller when the task is awaited.
        if (schrijvenFaalt)
            throw Nepfout("geen verbinding");
        bewaard.append(link);
        co_return;
    }

    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        // Counted before the failure check: a read that fails is still a read.
        ++lezingen;
        if (faalt)
            throw Nepfout("geen verbinding");
        QList<Deellink> uit = links;
        co_return uit;
    }
};

// A link of work W that expires seven days after it was made, the same span the store gives its
// own links. Only the id and the moment differ between links, which is what the sorting test
// needs.
Deellink link(const QString& id, const QDateTime& gemaakt) {
    Deellink l;
    l.id = id;
    l.werkId = u"W"_s;
    l.gemaaktOp = gemaakt;
    l.vervaltOp = gemaakt.addDays(7);
    return l;
}

// A store with every part within reach of the test. The order of the members matters: they are
// built from top to bottom, the repository needs o.g and the store needs all the others, so the
// store must stay last. It is then also destroyed first, while the clock, the waker and the
// preferences it was given still exist.
struct Winkel {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    std::shared_ptr<Deeldienst> delen = std::make_shared<GeenDeeldienst>();
    std::shared_ptr<Delingsdienst> delingen = std::make_shared<GeenDelingsdienst>();
    std::shared_ptr<Lesmomentvraagdienst> vragen = std::make_shared<GeenLesmomentvraagdienst>();
    std::shared_ptr<Agendadienst> agendadienst = std::make_shared<GeenAgendadienst>();
    // The services are passed as the same shared pointers the struct keeps, so a test can compare
    // what the store hands out with what went in.
    Administratie store{bewaarplaats, std::nullopt, std::make_shared<GeenBestandsopslag>(),
                        delen,        delingen,     vragen,
                        agendadienst, &o.doelen,    o.klok,
                        o.voorkeuren, wekker};
};

// Counts the refresh requests and answers with what it is given.
class Telagendadienst : public Agendadienst {
public:
    int vragen = 0;
    // Empty stands for a refresh that succeeded; a sentence stands for a refusal and is what the
    // caller gets to show.
    std::optional<QString> antwoord;
    bool bezigTijdensVraag = false;
    // Set after construction, because the store needs the service first. While it is null the busy
    // flag simply reads false.
    Administratie* store = nullptr;

    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString>, bool) override {
        ++vragen;
        // The store's busy state can only be seen from inside the call; once the caller has its
        // answer the state is already back to idle.
        bezigTijdensVraag = store && store->werktAgendasBij();
        std::optional<QString> uit = antwoord;
        co_return uit;
    }
};

// Hands out the followed calendars through a stream the test feeds.
class Agendabewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Empty until the store subscribes, so a test must start the watchers before it feeds
    // anything. A second subscription replaces the source, and the first stream then gets nothing
    // more from the test.
    std::optional<Asyncstroom<QList<Agenda>>::Bron> bron;

    Asyncstroom<QList<Agenda>> volgAgendas() override {
        auto [stroom, b] = Asyncstroom<QList<Agenda>>::maak();
        bron = b;
        // The move has to be written out: a name from a structured binding is not moved implicitly
        // on return as a plain local would be.
        return std::move(stroom);
    }
};

} // namespace

class AdministratieVerzendenTest : public QObject {
    Q_OBJECT

private slots:
    void dienstenZoalsGegeven() {
        Winkel w;
        // Shared pointers compare by address, so these checks prove that the store holds the given
        // services themselves and not replacements.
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
        QVERIFY(a.delen() && a.delingen() && a.vragen() && a.agendadienst());
        // The default service answers with a failure that carries its fixed sentence, so the
        // caller has something to show instead of a false success.
        QCOMPARE(wacht(a.delen()->stuurLesmail({u"a@b.be"_s}, u"Les"_s, u"T"_s, {}, false, std::nullopt)),
                 Verzendantwoord::mislukt(GeenDeeldienst::melding));
        QVERIFY(!wacht(a.vragen()->stuurLesmomentvragen({})).gelukt());
        // For a calendar refresh a value means a refusal and an empty optional means success, the
        // reverse of what has_value() suggests at first sight.
        QVERIFY(wacht(a.agendadienst()->werkAgendasBij(std::nullopt, true)).has_value());
        QVERIFY(!a.delen()->laatsteWacht());
    }

    // The refresh on its own asks at most once per 900 seconds, only with followed calendars; a
    // refusal is not taken for success, so the next occasion asks again.
    void agendasVanzelfBijgewerkt() {
        Opstelling o;
        NepWekker wekker;
        auto dienst = std::make_shared<Telagendadienst>();
        Administratie a(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                        std::make_shared<GeenBestandsopslag>(), std::make_shared<GeenDeeldienst>(),
                        std::make_shared<GeenDelingsdienst>(), std::make_shared<GeenLesmomentvraagdienst>(),
                        dienst, &o.doelen, o.klok, o.voorkeuren, wekker);
        dienst->store = &a;
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 0); // nothing followed

        Agenda agenda;
        agenda.id = u"G1"_s;
        a.zetAgendas({agenda});
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 1);
        // Busy while the service was being asked, idle again as soon as the call has returned.
        QVERIFY(dienst->bezigTijdensVraag);
        QVERIFY(!a.werktAgendasBij());
        // The moment of asking is taken from the store's clock, which the test moves by hand; the
        // limit of 900 seconds is measured from it.
        QCOMPARE(a.agendasGevraagdOp(), std::optional(o.klok.nu()));

        // Ten minutes is 600 seconds, under the limit, so the count stays at 1. The five minutes
        // after that bring it to exactly 900, and that already counts as long enough: the limit
        // itself is included.
        o.klok.verzet(10 * 60);
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 1);
        o.klok.verzet(5 * 60);
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 2);

        // A refusal forgets the moment; by hand the sentence comes back to show.
        dienst->antwoord = GeenAgendadienst::melding;
        // Another 900 seconds, so that this question is due and meets the refusal. The question
        // after it comes without moving the clock and still goes through, because the refused
        // moment was forgotten.
        o.klok.verzet(15 * 60);
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 3);
        QCOMPARE(a.agendasGevraagdOp(), std::nullopt);
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 4);
        // By hand the refusal is returned to the caller. This call reaches the service too and
        // brings the count to 5, the number the last check below expects unchanged.
        QCOMPARE(wacht(a.werkAgendasBij(true)), std::optional(GeenAgendadienst::melding));

        // While a refresh runs nothing more is asked.
        a.zetAgendasGevraagdOp(std::nullopt);
        // With the moment cleared and a calendar followed, the busy flag is the one thing left
        // that can hold the question back.
        a.zetWerktAgendasBij(true);
        wacht(a.werkAgendasBijIndienNodig());
        QCOMPARE(dienst->vragen, 5);
    }

    // The agenda watcher asks once per run, at the first list that holds calendars.
    void agendawachterVraagtEenmaal() {
        Opstelling o;
        NepWekker wekker;
        auto dienst = std::make_shared<Telagendadienst>();
        auto bewaarplaats = std::make_shared<Agendabewaarplaats>(o.g);
        Administratie a(bewaarplaats, std::nullopt, std::make_shared<GeenBestandsopslag>(),
                        std::make_shared<GeenDeeldienst>(), std::make_shared<GeenDelingsdienst>(),
                        std::make_shared<GeenLesmomentvraagdienst>(), dienst, &o.doelen, o.klok, o.voorkeuren,
                        wekker);
        a.zetGeladen(true);
        a.herstartWachters();
        // The source exists only once the store has subscribed, so this guards the dereferences
        // below.
        QVERIFY(bewaarplaats->bron);
        Agenda agenda;
        agenda.id = u"G1"_s;
        // An empty list must not use up the one question of this run. The short wait lets the
        // event loop deliver the list, so that a wrong question would show in the count.
        bewaarplaats->bron->geef({});
        QTest::qWait(10);
        QCOMPARE(dienst->vragen, 0);
        bewaarplaats->bron->geef({agenda});
        QTRY_COMPARE(dienst->vragen, 1);
        QCOMPARE(a.agendas().size(), 1);
        // Twenty minutes is 1200 seconds, past the limit of 900, so time alone would allow a
        // second question. That none comes shows that the watcher keeps its own rule of once per
        // run.
        o.klok.verzet(20 * 60);
        agenda.naam = u"Academie"_s;
        bewaarplaats->bron->geef({agenda});
        // Waiting for the new name first makes sure the second list has been handled; checked
        // earlier, the count could be 1 merely because nothing had arrived yet.
        QTRY_COMPARE(a.agendas().first().naam, u"Academie"_s);
        QCOMPARE(dienst->vragen, 1);
    }

    // Sends and uploads are never compared: even the same list notifies.
    void verzendingenMeldenAltijd() {
        Winkel w;
        QSignalSpy mails(&w.store, &Administratie::mailverzendingenGewijzigd);
        QSignalSpy opladingen(&w.store, &Administratie::opladingenGewijzigd);
        const auto verzending = std::make_shared<Mailverzending>(u"Mail"_s, 1, std::nullopt);
        // The append gives the first signal and setting the very same list again gives the second.
        w.store.wijzigMailverzendingen([&](auto& lijst) { lijst.append(verzending); });
        w.store.zetMailverzendingen(w.store.mailverzendingen());
        QCOMPARE(mails.count(), 2);
        // An empty list over an empty list, and still one signal.
        w.store.zetOpladingen({});
        QCOMPARE(opladingen.count(), 1);
        // The store keeps the send object itself, so progress reported on it is seen by everyone
        // who holds it.
        QCOMPARE(w.store.mailverzendingen().first().get(), verzending.get());
    }

    void korteMeldingVerdwijntNaDrieSeconden() {
        Winkel w;
        QSignalSpy gewijzigd(&w.store, &Administratie::korteMeldingGewijzigd);
        // With true the notice has no end of its own: ten seconds later it is still there. It
        // stands for work that is still running and has to be replaced by a later notice.
        w.store.toonKorteMelding(u"Wordt overgenomen…"_s, true);
        w.wekker.verzet(10s);
        QCOMPARE(w.store.korteMelding()->tekst, u"Wordt overgenomen…"_s);
        // The three seconds count from this replacement and not from the first notice: after 2
        // seconds it is still shown, after 2 + 1 it is gone.
        w.store.toonKorteMelding(u"Overgenomen"_s, false);
        w.wekker.verzet(2s);
        QCOMPARE(w.store.korteMelding()->tekst, u"Overgenomen"_s);
        w.wekker.verzet(1s);
        QCOMPARE(w.store.korteMelding(), std::nullopt);
        // One signal each for showing, replacing and disappearing.
        QCOMPARE(gewijzigd.count(), 3);
    }

    void deellinksNieuwsteEerstEnEenMinuutBewaard() {
        Winkel w;
        const QDateTime nu = w.o.klok.nu();
        // Given out of order on purpose, three days, one day and two days old, so that the
        // expected order can only come from sorting in the store.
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

        // At 59 seconds the kept list still serves.
        w.o.klok.verzet(59);
        wacht(w.store.deellinksVanWerk(u"W"_s, false));
        QCOMPARE(w.bewaarplaats->lezingen, 1);
        wacht(w.store.deellinksVanWerk(u"W"_s, true)); // a fresh read is always a read
        QCOMPARE(w.bewaarplaats->lezingen, 2);
        // By now the kept list is at least 60 seconds old, and that is enough to read again.
        w.o.klok.verzet(60);
        wacht(w.store.deellinksVanWerk(u"W"_s, false));
        QCOMPARE(w.bewaarplaats->lezingen, 3);
        // The cache is kept per work, so a fresh list for W does not help another work.
        wacht(w.store.deellinksVanWerk(u"ANDER"_s, false));
        QCOMPARE(w.bewaarplaats->lezingen, 4);

        // A failed read gives nothing, says so, and leaves the cache as it was.
        w.bewaarplaats->faalt = true;
        QVERIFY(wacht(w.store.deellinksVanWerk(u"W"_s, true)).isEmpty());
        QCOMPARE(w.store.laadfout(),
                 std::optional<QString>(u"De links konden niet gelezen worden: geen verbinding"_s));
        QCOMPARE(w.store.bekendeDeellinks.value(u"W"_s).links.size(), 3);
        // The repository still refuses at this point, so these three links can only have come from
        // the cache.
        QCOMPARE(wacht(w.store.deellinksVanWerk(u"W"_s, false)).size(), 3);
    }

    void deellinkMakenEnIntrekken() {
        Winkel w;
        Deelstuk stuk;
        stuk.sleutel = u"W"_s;
        stuk.titel = u"Etude"_s;
        stuk.bestandsnaam = u"etude.pdf"_s;
        stuk.opslagPad = u"leerkrachten/L1/werken/W/f.pdf"_s;
        // Without a teacher there is no one to put on the link, so nothing is made and nothing is
        // written.
        QCOMPARE(wacht(w.store.maakDeellink(stuk)), std::nullopt); // nobody signed in
        QVERIFY(w.bewaarplaats->bewaard.isEmpty());

        w.store.zetGebruiker(record<Leerkracht>([](Leerkracht& l) { l.id = u"L1"_s; }));
        // Two cached entries are planted so that it can be seen which one the new link throws out.
        w.store.bekendeDeellinks.insert(u"W"_s, {w.o.klok.nu(), {}});
        w.store.bekendeDeellinks.insert(u"ANDER"_s, {w.o.klok.nu(), {}});
        const std::optional<Deellink> eigen = wacht(w.store.maakDeellink(stuk));
        QVERIFY(eigen);
        // The id is a UUID as text without braces: 32 hexadecimal digits and 4 hyphens make 36
        // characters. It is in capitals, and fromString would give a null UUID if the text could
        // not be parsed.
        QCOMPARE(eigen->id.size(), 36);
        QCOMPARE(eigen->id, eigen->id.toUpper());
        QVERIFY(!QUuid::fromString(eigen->id).isNull());
        QCOMPARE(eigen->leerkrachtId, u"L1"_s);
        // The piece names no owner here, so the signed-in teacher is taken. When it does name one,
        // as further down, that owner goes on the link.
        QCOMPARE(eigen->eigenaarId, u"L1"_s);
        QCOMPARE(eigen->werkId, u"W"_s);
        QCOMPARE(eigen->opslagPad, stuk.opslagPad);
        QCOMPARE(eigen->gemaaktOp, w.o.klok.nu());
        QCOMPARE(eigen->vervaltOp, w.o.klok.nu().addDays(7));
        QVERIFY(!eigen->ingetrokken && !eigen->naar);
        QCOMPARE(w.bewaarplaats->bewaard.size(), 1);
        // The work's cached links are read again next time; other works keep theirs.
        QVERIFY(!w.store.bekendeDeellinks.contains(u"W"_s));
        QVERIFY(w.store.bekendeDeellinks.contains(u"ANDER"_s));

        stuk.eigenaarId = u"L2"_s; // a colleague's file
        QCOMPARE(wacht(w.store.maakDeellink(stuk))->eigenaarId, u"L2"_s);

        w.bewaarplaats->schrijvenFaalt = true;
        // Making a link reports its failure through the store's error sentence, while the return
        // value only says that there is no link.
        QCOMPARE(wacht(w.store.maakDeellink(stuk)), std::nullopt);
        QCOMPARE(w.store.laadfout(),
                 std::optional<QString>(u"De link kon niet gemaakt worden: geen verbinding"_s));
        // Cleared first, so that the check after the withdrawal shows that it sets no error
        // sentence of its own: it returns the bare reason to its caller, and an empty optional
        // means success.
        w.store.wisLaadfout();
        QCOMPARE(wacht(w.store.trekDeellinkIn(*eigen)), std::optional<QString>(u"geen verbinding"_s));
        QCOMPARE(w.store.laadfout(), std::nullopt);

        w.bewaarplaats->schrijvenFaalt = false;
        // Making the link emptied the entry for W, so it is planted again to show that a
        // withdrawal empties it as well.
        w.store.bekendeDeellinks.insert(u"W"_s, {w.o.klok.nu(), {*eigen}});
        QCOMPARE(wacht(w.store.trekDeellinkIn(*eigen)), std::nullopt);
        // A withdrawal is the same link written again under the same id with its flag set; the
        // record is not deleted.
        QVERIFY(w.bewaarplaats->bewaard.last().ingetrokken);
        QCOMPARE(w.bewaarplaats->bewaard.last().id, eigen->id);
        QVERIFY(!w.store.bekendeDeellinks.contains(u"W"_s));
    }

    // Path and file name come from stored records and travel with the link: each part must be one
    // plain segment.
    void deellinkZonderBruikbaarPad_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("bestandsnaam");
        QTest::addColumn<bool>("gemaakt");
        const QString pad = u"leerkrachten/L1/werken/W/f.pdf"_s;
        // The one row that passes: spaces, digits and a hyphen are allowed in a file name.
        QTest::newRow("gewoon") << pad << u"Etude 3-4.pdf"_s << true;
        QTest::newRow("leeg pad") << QString() << u"f.pdf"_s << false;
        QTest::newRow("absoluut") << u"/etc/passwd"_s << u"f.pdf"_s << false;
        // Followed literally, this path climbs out of L1 and ends in the folder of L2.
        QTest::newRow("omhoog") << u"leerkrachten/L1/../L2/f.pdf"_s << u"f.pdf"_s << false;
        // Splitting on the slash gives leerkrachten, an empty part and f.pdf; the empty part is
        // what refuses it.
        QTest::newRow("lege schakel") << u"leerkrachten//f.pdf"_s << u"f.pdf"_s << false;
        // Without forward slashes this would pass as one single segment, so the backslash has to
        // be refused by itself.
        QTest::newRow("backslash in pad") << u"leerkrachten\\L2\\f.pdf"_s << u"f.pdf"_s << false;
        QTest::newRow("backslash in naam") << pad << u"..\\f.pdf"_s << false;
        QTest::newRow("naam is ..") << pad << u".."_s << false;
        QTest::newRow("lege naam") << pad << QString() << false;
    }
    void deellinkZonderBruikbaarPad() {
        QFETCH(QString, pad);
        QFETCH(QString, bestandsnaam);
        QFETCH(bool, gemaakt);
        Winkel w;
        w.store.zetGebruiker(record<Leerkracht>([](Leerkracht& l) { l.id = u"L1"_s; }));
        Deelstuk stuk;
        stuk.sleutel = u"W"_s;
        stuk.opslagPad = pad;
        stuk.bestandsnaam = bestandsnaam;
        QCOMPARE(wacht(w.store.maakDeellink(stuk)).has_value(), gemaakt);
        // A refusal must come before the write, and it must also leave an error sentence, so that
        // the user learns why no link appeared.
        QCOMPARE(w.bewaarplaats->bewaard.size(), gemaakt ? 1 : 0);
        QCOMPARE(w.store.laadfout().has_value(), !gemaakt);
    }

    // A send in the background: done sends leave after six seconds, failed ones stay until closed.
    void mailverzendingen() {
        Winkel w;
        // Builds the work for a send that reports 2 of 3 and then ends with the given outcome. The
        // captured outcome lives in the closure and not in the coroutine's frame, so the closure
        // must exist until co_return has read it.
        const auto werk = [](Mailverzending::Afloop afloop) {
            return [afloop](std::shared_ptr<Mailverzending> v) -> QCoro::Task<Mailverzending::Afloop> {
                v->meldVoortgang(2, 3);
                co_return afloop;
            };
        };
        const auto gelukt = w.store.startMailverzending(u"Mail over Ann"_s, 0, std::nullopt,
                                                        werk(Mailverzending::Afloop::verstuurd()));
        // The send started with a total of 0; the 3 comes from the progress report. It is there
        // without a turn of the event loop, so the work has already begun when the start call
        // returns.
        QCOMPARE(gelukt->totaal(), 3);
        QTRY_VERIFY(!gelukt->bezig());
        // The work reported no more than 2 itself; a send that succeeds is filled up to its total.
        QCOMPARE(gelukt->gedaan(), 3);
        const auto mislukt = w.store.startMailverzending(u"Groepsmail"_s, 2, Mailverzending::lesmailOpnieuw,
                                                         werk(Mailverzending::Afloop::mislukt(u"stuk"_s)));
        const auto gegooid = w.store.startMailverzending(
            u"Rooster"_s, 1, std::nullopt,
            [](std::shared_ptr<Mailverzending>) -> QCoro::Task<Mailverzending::Afloop> {
                throw Nepfout("geen verbinding");
                // Not reached, but it is the co_return that makes this lambda a coroutine. Without
                // it the exception would fly straight out of the call instead of through the task.
                co_return Mailverzending::Afloop::verstuurd();
            });
        QTRY_VERIFY(!gegooid->bezig());
        // An exception from the work ends the send as failed, with the text of the exception as
        // its reason.
        QCOMPARE(gegooid->fout(), std::optional<QString>(u"geen verbinding"_s));
        QCOMPARE(w.store.laatsteMailverzending(), gegooid);
        QCOMPARE(w.store.mailverzendingen().size(), 3);

        // The waker moves only when the test moves it, so the waiting above used up none of the
        // six seconds and the border can be tested to the millisecond.
        w.wekker.verzet(5999ms);
        QCOMPARE(w.store.mailverzendingen().size(), 3);
        w.wekker.verzet(1ms);
        QCOMPARE(w.store.mailverzendingen(), (Administratie::Mailverzendingen{mislukt, gegooid}));
        w.wekker.verzet(60s);
        QCOMPARE(w.store.mailverzendingen().size(), 2);
        // Closing removes the given send and leaves the other failed one in place.
        w.store.sluitMailverzending(mislukt);
        QCOMPARE(w.store.mailverzendingen(), Administratie::Mailverzendingen{gegooid});
        w.store.sluitMailverzending(gegooid);
        QCOMPARE(w.store.laatsteMailverzending(), nullptr);
    }
};

// Runs with a core application and no GUI: the event loop is needed for the waits and the
// coroutines, a screen is not.
QTEST_GUILESS_MAIN(AdministratieVerzendenTest)
#include "AdministratieVerzendenTest.moc"
