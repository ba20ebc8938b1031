/*
 * Sends every kind of mail through Firebasedeeldienst into the outbox, a collection of job
 * documents per teacher, and checks both the caller's answer and the stored documents. Postvak
 * writes a job, then either returns at once because it has to wait, or follows the document until
 * a worker marks it as sent or failed. The tests play that worker with Postwerker or by writing
 * documents themselves. Waiting time moves only when a test moves the fake timer, and listeners
 * need the event loop to run, hence the many calls of verwerkGebeurtenissen(). The last tests
 * cover the cleaning of typed text, a change of teacher and the links.
 */
#include "Diensten/Postvak.h"
#include "Diensten/Firebasedeeldienst.h"
#include "Diensten/Verbinding.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/SeedBewaarplaats.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Lessen/Dagmail.h"
#include "Kern/Ouderportaal/Postvakopdracht.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"

#include "Gebeurtenissen.h"
#include "Postwerker.h"
#include "Wachten.h"
#include "Wolkopstelling.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The number makes the id and name unique, so tests can follow requests across groups. The expiry
// ends in 999 milliseconds to expose rounding to whole seconds, and the two offers differ only in
// their place, to cover both a missing and a filled one.
Lesmomentvraag vraag(int i) {
    Lesmomentvraag v;
    v.id = u"V%1"_s.arg(i);
    v.voornaam = u"Kind %1"_s.arg(i);
    v.schooljaar = Schooljaar{2025};
    v.vervaltOp = QDateTime::fromMSecsSinceEpoch(1'700'000'000'999, Qt::UTC);
    Lesmomentvraag::Aanbod zonder;
    zonder.lesuurId = u"L1"_s;
    zonder.weekdag = Weekdag::zondag;
    Lesmomentvraag::Aanbod met = zonder;
    met.plaats = u"Zaal 2"_s;
    v.aanbod = {zonder, met};
    return v;
}

} // namespace

class PostvakTest : public QObject, Wolkopstelling {
    Q_OBJECT

    std::unique_ptr<Verbinding> m_verbinding;
    // Shared by each outbox and store made here. Tests move it with verzet(), so a wait of a
    // minute takes no real time.
    NepWekker m_wekker;
    // A fixed moment, so the age of a busy job can be set to the exact second.
    VasteKlok m_klok{QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC)};
    std::unique_ptr<Postvak> m_postvak;
    std::unique_ptr<Firebasedeeldienst> m_dienst;
    std::unique_ptr<Postwerker> m_werker;

    // Builds the outbox and its service anew, with or without a mail worker to wait for. The
    // service points into the outbox, so it goes first and comes back last. Services and stores
    // that a test built on the former outbox must not be used after this call. The events run at
    // the end let the new outbox take in the documents that are already there.
    void maak(bool zonderServer) {
        m_dienst.reset();
        m_postvak.reset();
        Postvak::Omgeving omgeving;
        Documentdatabank* db = m_db.get();
        // The lambda holds a copy of the pointer, so the database must outlive the outbox;
        // cleanup() keeps to that order.
        omgeving.databank = [db]() -> Documentdatabank& { return *db; };
        omgeving.aanmelding = m_aanmelding.get();
        omgeving.verbinding = m_verbinding.get();
        omgeving.wekker = &m_wekker;
        omgeving.klok = &m_klok;
        omgeving.zonderServer = zonderServer;
        m_postvak = std::make_unique<Postvak>(std::move(omgeving));
        m_postvak->volgAanmelding();
        m_dienst = std::make_unique<Firebasedeeldienst>(m_postvak.get(), m_verbinding.get());
        verwerkGebeurtenissen();
    }
    // Reads the jobs from the database and not from the outbox's own figures, so a test can
    // compare the two. Callers that expect several jobs should not count on their order.
    QList<QCborMap> opdrachten() {
        QList<QCborMap> lijst;
        const Zoekresultaat r = wacht(m_db->collectie(u"leerkrachten/"_s + m_uid + u"/postvak"_s).haalOp());
        for (const auto& d : r.documenten)
            lijst.append(d.gegevens());
        return lijst;
    }
    // A mail worker on the server: each new job ends as `uitkomst` says for its number.
    void werker(std::function<QCborMap(int)> uitkomst) {
        m_werker = std::make_unique<Postwerker>(*m_db, m_uid, std::move(uitkomst));
    }

private slots:
    void init() {
        startWolk();
        m_verbinding = std::make_unique<Verbinding>();
        // The default for every test is an outbox without a worker. Tests that need one call
        // maak(false) themselves.
        maak(true);
    }
    // The worker and the service go before the outbox, and all of them before stopWolk() takes the
    // database down.
    void cleanup() {
        m_werker.reset();
        m_dienst.reset();
        m_postvak.reset();
        stopWolk();
    }

    // Without a mail worker a mail is stored and waits, and says so; nothing is reported as sent.
    void zonderServerWachtHetInHetPostvak() {
        // The answer carries why it waits, in the words of the offline bar; links open no page.
        const QString reden = u"versturen kan pas met een cloudaccount"_s;
        // The call completes although nobody will ever handle the job: without a server there is
        // no outcome to wait for.
        QCOMPARE(wacht(m_dienst->stuurRoostermail({u"a@x.be"_s}, u"Rooster"_s, u"Tekst"_s, std::nullopt)),
                 Verzendantwoord::klaargezet(reden));
        QVERIFY(m_dienst->laatsteWacht());
        QCOMPARE(m_dienst->wachtreden(), std::optional(reden));
        QCOMPARE(
            m_dienst->linkreden(),
            std::optional(u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s));
        verwerkGebeurtenissen();
        QCOMPARE(m_postvak->wachtend(), 1);
        const QList<QCborMap> lijst = opdrachten();
        QCOMPARE(lijst.size(), 1);
        QCOMPARE(lijst[0].value(u"soort"_s).toString(), u"stuurRoostermail"_s);
        // The description is the subject followed by the number of recipients, not their
        // addresses.
        QCOMPARE(lijst[0].value(u"omschrijving"_s).toString(), u"Rooster \u2014 aan 1 adressen"_s);
        QCOMPARE(lijst[0].value(u"stand"_s).toString(), u"wacht"_s);
        // Without an academy the payload carries an empty text.
        QCOMPARE(lijst[0].value(u"inhoud"_s).toMap().value(u"academieId"_s).toString(), QString());
    }

    // The activity mail carries only the ids in their order, the message and the academy (or ""): the
    // worker reads the activities itself, so a note not meant for the families never rides along.
    void activiteitenmailWachtInHetPostvak() {
        QCOMPARE(wacht(m_dienst->stuurActiviteitenmail({u"b"_s, u"a"_s}, u"Tot dan"_s, std::nullopt,
                                                       u"Activiteiten \u2014 aan 2 gezinnen"_s)),
                 Verzendantwoord::klaargezet(u"versturen kan pas met een cloudaccount"_s));
        verwerkGebeurtenissen();
        const QList<QCborMap> lijst = opdrachten();
        QCOMPARE(lijst.size(), 1);
        QCOMPARE(lijst[0].value(u"soort"_s).toString(), u"stuurActiviteitenmail"_s);
        QCOMPARE(lijst[0].value(u"omschrijving"_s).toString(), u"Activiteiten \u2014 aan 2 gezinnen"_s);
        const QCborMap inhoud = lijst[0].value(u"inhoud"_s).toMap();
        // The whole payload is compared, so any extra member, such as an activity's own text,
        // fails the test. The ids stand in the order given, "b" before "a", not sorted.
        QCOMPARE(inhoud, (QCborMap{{u"activiteitIds"_s, QCborArray{u"b"_s, u"a"_s}},
                                   {u"bericht"_s, u"Tot dan"_s},
                                   {u"academieId"_s, QString()}}));
    }

    void nietAangemeld() {
        m_aanmelding->meldAf();
        verwerkGebeurtenissen();
        // Without a teacher there is no outbox to write to, so this is a failure and not a waiting
        // mail: the count stays 0.
        QCOMPARE(wacht(m_dienst->stuurPartituur(u"L"_s, u"a@x.be"_s, {}, {}, {})),
                 Verzendantwoord::mislukt(u"Je bent niet aangemeld."_s));
        QCOMPARE(m_postvak->wachtend(), 0);
    }

    // With a worker: a delivered job is deleted; a failed one returns the worker's reason.
    void metServerWachtOpDeUitkomst() {
        maak(false);
        // The number counts the jobs this worker took, from 0: the lesson mail is sent, the reply
        // to the parent fails.
        werker([](int n) {
            return n == 0 ? QCborMap{{u"stand"_s, u"verstuurd"_s}}
                          : QCborMap{{u"stand"_s, u"mislukt"_s}, {u"fout"_s, u"Adres bestaat niet."_s}};
        });
        QCOMPARE(
            wacht(m_dienst->stuurLesmail({u"a@x.be"_s, u"b@x.be"_s}, u"Les"_s, u"T"_s, {}, true, u"A"_s)),
            Verzendantwoord::vertrokken());
        QVERIFY(!m_dienst->laatsteWacht());
        QCOMPARE(m_dienst->wachtreden(), std::nullopt);
        QCOMPARE(m_dienst->linkreden(), std::nullopt);
        // The worker's text in "fout" reaches the caller word for word.
        QCOMPARE(wacht(m_dienst->antwoordOuder(u"B"_s, u"Dag"_s, u"Antwoord aan Els"_s)),
                 Verzendantwoord::mislukt(u"Adres bestaat niet."_s));
        verwerkGebeurtenissen();
        // The failed job is gone as well, and it is not listed: the caller already received the
        // reason, so keeping it would report the same failure twice.
        QCOMPARE(opdrachten().size(), 0);
        QCOMPARE(m_postvak->wachtend(), 0);
        QVERIFY(m_postvak->fouten().isEmpty());
    }

    // Offline the job is stored and the call returns at once.
    void offlineWachtMetServer() {
        maak(false);
        m_verbinding->zetStand(Verbinding::Stand::offline);
        // No reason comes with the answer, unlike without a server: here the mail waits only for
        // the connection.
        QCOMPARE(wacht(m_dienst->stuurGroepslesmail({u"a@x.be"_s}, u"Les"_s, u"T"_s, {}, false, {})),
                 Verzendantwoord::klaargezet());
        QVERIFY(m_dienst->laatsteWacht());
        QCOMPARE(opdrachten().first().value(u"omschrijving"_s).toString(), u"Les \u2014 aan de groep"_s);
        // A refresh of the calendars is not a job that can wait in the outbox, so offline it comes
        // back with a sentence.
        QCOMPARE(wacht(m_dienst->werkAgendasBij(std::nullopt, false)),
                 std::optional<QString>(u"Bijwerken kan pas wanneer er weer internet is."_s));
        // Catching up counts as online: the refresh goes on to the function (here without an address).
        m_verbinding->zetStand(Verbinding::Stand::bijwerken);
        QCOMPARE(wacht(m_dienst->werkAgendasBij(std::nullopt, false)),
                 std::optional<QString>(u"De app weet niet waar ze de agenda's moet laten bijwerken."_s));
    }

    // Going offline while the outbox waits for the worker ends the wait: the job stays and waits.
    void offlineTijdensHetWachten() {
        maak(false);
        // The task is kept instead of awaited, so the test can change the connection while the
        // send is still under way.
        auto taak = m_dienst->stuurPartituur(u"L"_s, u"a@x.be"_s, {}, {}, {});
        verwerkGebeurtenissen();
        // The timer moves 1.5 seconds online and then 0.5 offline. That is 2 seconds in all, far
        // below the 60 seconds of silence that would also end the wait, so the end comes from
        // going offline.
        m_wekker.verzet(std::chrono::milliseconds(1500));
        verwerkGebeurtenissen();
        m_verbinding->zetStand(Verbinding::Stand::offline);
        m_wekker.verzet(std::chrono::milliseconds(500));
        QCOMPARE(wacht(std::move(taak)), Verzendantwoord::klaargezet());
        QVERIFY(m_dienst->laatsteWacht());
        verwerkGebeurtenissen();
        QCOMPARE(m_postvak->wachtend(), 1);
        // Ending the wait does not withdraw the job: a worker can still pick it up later.
        QCOMPARE(opdrachten().size(), 1);
    }

    // Jobs nobody waits for, as a restart finds them: waiting ones count, finished ones are deleted,
    // failed ones and those busy for more than 600 seconds are listed; a dismissed one stays gone.
    void achtergeblevenOpdrachten() {
        maak(false);
        const QDateTime nu = m_klok.nu();
        const QString map = u"leerkrachten/"_s + m_uid + u"/postvak/"_s;
        // The writes are not awaited one by one; the wait below covers all of them.
        const auto zet = [&](const QString& id, QCborMap gegevens) {
            m_db->document(map + id).zet(gegevens);
        };
        zet(u"a"_s, {{u"omschrijving"_s, u"Wacht"_s}, {u"stand"_s, u"wacht"_s}});
        // One second past the limit of 600, so this job counts as stuck and is listed.
        zet(u"b"_s, {{u"omschrijving"_s, u"Oud"_s},
                     {u"stand"_s, u"bezig"_s},
                     {u"begonnenOp"_s, QCborValue(nu.addSecs(-601))}});
        // Exactly 600 seconds is not yet too long: this job still counts as waiting.
        zet(u"c"_s, {{u"omschrijving"_s, u"Bezig"_s},
                     {u"stand"_s, u"bezig"_s},
                     {u"begonnenOp"_s, QCborValue(nu.addSecs(-600))}});
        // Busy without a start time: its age cannot be worked out, so it counts as waiting and is
        // not listed.
        zet(u"d"_s, {{u"omschrijving"_s, u"Zonder begin"_s}, {u"stand"_s, u"bezig"_s}});
        zet(u"e"_s,
            {{u"omschrijving"_s, u"Les"_s}, {u"stand"_s, u"mislukt"_s}, {u"fout"_s, u"Adres onbekend."_s}});
        // Neither a description nor a reason, so both fallback sentences appear in the list.
        zet(u"f"_s, {{u"stand"_s, u"mislukt"_s}});
        zet(u"g"_s, {{u"omschrijving"_s, u"Klaar"_s}, {u"stand"_s, u"verstuurd"_s}});
        wacht(m_db->openstaandeWijzigingenVerzonden());
        verwerkGebeurtenissen();

        // The three are "a", which waits, and "c" and "d", which are still busy. The stuck job "b"
        // moves from this count to the failures.
        QCOMPARE(m_postvak->wachtend(), 3);
        const QList<Postvak::Fout> verwacht{
            {u"b"_s, u"Oud"_s,
             u"De server raakte niet klaar. Kijk na of ze aankwam voor je ze opnieuw verstuurt."_s},
            {u"e"_s, u"Les"_s, u"Adres onbekend."_s},
            {u"f"_s, u"Een mail"_s, u"Er ging iets mis."_s},
        };
        QCOMPARE(m_postvak->fouten(), verwacht);
        wacht(m_db->openstaandeWijzigingenVerzonden());
        QCOMPARE(opdrachten().size(), 6); // the finished job is deleted

        // Dismissing a failure deletes its document too, which takes the stored jobs from 6 to 5.
        // Otherwise it would return at the next start.
        m_postvak->verwijder(verwacht[1]);
        wacht(m_db->openstaandeWijzigingenVerzonden());
        verwerkGebeurtenissen();
        QCOMPARE(m_postvak->fouten(), (QList<Postvak::Fout>{verwacht[0], verwacht[2]}));
        QCOMPARE(opdrachten().size(), 5);
    }

    // Requests go in groups of 50; a failing second group says how many left.
    void lesmomentvragenInGroepen() {
        maak(false);
        // Only the first job succeeds; every later one fails, also in the second send below,
        // because the worker's count runs on.
        werker([](int n) {
            return n == 0 ? QCborMap{{u"stand"_s, u"verstuurd"_s}}
                          : QCborMap{{u"stand"_s, u"mislukt"_s}, {u"fout"_s, u"Kapot."_s}};
        });
        // 51 requests make a group of 50 and a group of 1. The first leaves and the second fails,
        // so the answer gives the reason and the 50 that did go.
        QList<Lesmomentvraag> vragen;
        for (int i = 0; i < 51; ++i)
            vragen.append(vraag(i));
        QCOMPARE(wacht(m_dienst->stuurLesmomentvragen(vragen)),
                 Verzendantwoord::mislukt(u"Kapot. \u2014 50 vragen vertrokken wel."_s));
        // An empty list is a success without a job: the total of three jobs below leaves no room
        // for one.
        QCOMPARE(wacht(m_dienst->stuurLesmomentvragen({})), Verzendantwoord::vertrokken());
        // A first batch that fails gives the reason alone; exactly 50 requests are one job.
        vragen.removeLast();
        // This is the worker's third job, so it fails. Nothing left before it, so no number is
        // added to the reason.
        QCOMPARE(wacht(m_dienst->stuurLesmomentvragen(vragen)), Verzendantwoord::mislukt(u"Kapot."_s));
        // Two jobs for the 51 requests, none for the empty list and one for the 50. A limit that
        // split at 50 instead of after it would give more.
        QCOMPARE(m_werker->opgenomen().size(), 3);

        const QCborMap inhoud = Firebasedeeldienst::vraaginhoud(vraag(1));
        // Whole milliseconds: the expiry keeps its fraction of a second.
        QCOMPARE(inhoud.value(u"vervaltOp"_s).toInteger(), 1'700'000'000'999);
        QCOMPARE(inhoud.value(u"schooljaar"_s).toInteger(), 2025);
        const QCborArray aanbod = inhoud.value(u"aanbod"_s).toArray();
        // Sunday is written as 7, so the numbering does not start the week with 0.
        QCOMPARE(aanbod[0].toMap().value(u"weekdag"_s).toInteger(), 7);
        // An offer without a place has no such member at all, rather than an empty text.
        QVERIFY(!aanbod[0].toMap().contains(u"plaats"_s));
        QCOMPARE(aanbod[1].toMap().value(u"plaats"_s).toString(), u"Zaal 2"_s);
    }

    // The store's send of 120 requests: three jobs of 50, 50 and 20, one after the other, with the
    // progress over all of them; the third fails, so the store records none of them.
    void lesmomentvragenVanDeAdministratie() {
        maak(false);
        // Each successful job reports 50 of 50, knowing only its own group. The third fails and
        // reports no progress.
        werker([](int n) {
            if (n == 2)
                return QCborMap{{u"stand"_s, u"mislukt"_s}, {u"fout"_s, u"Kapot."_s}};
            return QCborMap{{u"stand"_s, u"verstuurd"_s},
                            {u"voortgang"_s, QCborMap{{u"gedaan"_s, 50}, {u"totaal"_s, 50}}}};
        });
        // One service object fills three of the store's roles. It shares the test's outbox, so the
        // jobs show up with this worker.
        auto dienst = std::make_shared<Firebasedeeldienst>(m_postvak.get(), m_verbinding.get());
        Geheugenvoorkeuren voorkeuren;
        Doelenbron doelen;
        Leerkracht an;
        an.id = m_uid;
        Administratie a(std::make_shared<SeedBewaarplaats>(false), an, std::make_shared<GeenBestandsopslag>(),
                        dienst, std::make_shared<GeenDelingsdienst>(), dienst, dienst, &doelen, m_klok,
                        voorkeuren, m_wekker);
        QList<Lesmomentvraag> vragen;
        for (int i = 0; i < 120; ++i)
            vragen.append(vraag(i));
        // The progress as the caller sees it, over the whole send rather than per job.
        QList<std::pair<qint64, qint64>> gemeld;
        const Verzendantwoord antwoord =
            wacht(a.stuurLesmomentvragen(vragen, [&](qint64 gedaan, qint64 totaal) {
                gemeld.append({gedaan, totaal});
            }));
        QCOMPARE(antwoord, Verzendantwoord::mislukt(u"Kapot. \u2014 100 vragen vertrokken wel."_s));
        // Two groups did leave, but the send as a whole failed, so the store keeps no request from
        // it.
        QVERIFY(a.lesmomentvragen().isEmpty());
        // The store adds up the groups: the first job's 50 of 50 becomes 50 of 120 and the
        // second's becomes 100 of 120. The failed third adds nothing.
        QCOMPARE(gemeld, (QList<std::pair<qint64, qint64>>{{50, 120}, {100, 120}}));
        QStringList groepen;
        QStringList eersten;
        // The jobs are taken from the worker, since the finished ones no longer stand in the
        // outbox.
        for (const QCborMap& o : m_werker->opdrachten()) {
            const QCborArray lijst = o.value(u"inhoud"_s).toMap().value(u"vragen"_s).toArray();
            groepen.append(u"%1: %2"_s.arg(lijst.size()).arg(o.value(u"omschrijving"_s).toString()));
            eersten.append(lijst.first().toMap().value(u"id"_s).toString());
        }
        QCOMPARE(groepen, (QStringList{u"50: Vraag naar lesmomenten voor 50 leerlingen"_s,
                                       u"50: Vraag naar lesmomenten voor 50 leerlingen"_s,
                                       u"20: Vraag naar lesmomenten voor 20 leerlingen"_s}));
        // The first id of each group shows where the list was cut: after V49 and after V99, with
        // no request skipped or sent twice.
        QCOMPARE(eersten, (QStringList{u"V0"_s, u"V50"_s, u"V100"_s}));

        // Without a mail worker, as on the embedded default: every job waits in the outbox, the send
        // says so and the store records the requests.
        m_werker.reset();
        // This replaces the outbox that the first service and store point to, so both are built
        // again below.
        maak(true);
        auto wachtend = std::make_shared<Firebasedeeldienst>(m_postvak.get(), m_verbinding.get());
        Administratie b(std::make_shared<SeedBewaarplaats>(false), an, std::make_shared<GeenBestandsopslag>(),
                        wachtend, std::make_shared<GeenDelingsdienst>(), wachtend, wachtend, &doelen, m_klok,
                        voorkeuren, m_wekker);
        // Counted beforehand, so the check on three new jobs does not depend on what the first
        // send left behind.
        const qsizetype voor = opdrachten().size();
        QCOMPARE(wacht(b.stuurLesmomentvragen(vragen)),
                 Verzendantwoord::klaargezet(Postvak::zonderServerreden));
        QCOMPARE(opdrachten().size(), voor + 3);
        // A waiting send counts as done for the store: it records all 120, in their order, where
        // the failed send recorded none.
        QCOMPARE(b.lesmomentvragen(), vragen);
    }

    // A daily mail on the embedded default: its job waits in the outbox with the lesson's mail, the
    // row waits and the result says where the mail is, never that it was sent.
    void dagmailWachtInHetPostvak() {
        auto dienst = std::make_shared<Firebasedeeldienst>(m_postvak.get(), m_verbinding.get());
        Geheugenvoorkeuren voorkeuren;
        Doelenbron doelen;
        Leerkracht an;
        an.id = m_uid;
        Administratie a(std::make_shared<SeedBewaarplaats>(false), an, std::make_shared<GeenBestandsopslag>(),
                        dienst, std::make_shared<GeenDelingsdienst>(), dienst, dienst, &doelen, m_klok,
                        voorkeuren, m_wekker);
        // The smallest set that gives one daily mail: a pupil with an address, an enrolment that
        // points to the pupil and a lesson that points to the enrolment, dated today and with a
        // message. The links go by id, so "P1" and "I1" must match across the three.
        Leerling ann;
        ann.id = u"P1"_s;
        ann.voornaam = u"Ann"_s;
        ann.academieId = u"A1"_s;
        Contactgegeven adres;
        adres.id = u"C1"_s;
        adres.waarde = u"ann@x.be"_s;
        ann.contact = {adres};
        Inschrijving inschrijving;
        inschrijving.id = u"I1"_s;
        inschrijving.leerlingId = u"P1"_s;
        // March 2025 falls in the school year that began in 2024, so the enrolment and the lesson
        // carry that year.
        inschrijving.schooljaar = Schooljaar{2024};
        Les les;
        les.id = u"I1_20250301"_s;
        les.inschrijvingId = u"I1"_s;
        les.schooljaar = Schooljaar{2024};
        les.datum = m_klok.nu();
        les.mailbericht = u"Goed gewerkt"_s;
        a.zetLeerlingen({ann});
        a.zetInschrijvingen({inschrijving});
        a.zetLessen({les});

        Dagmail dagmail(a, m_klok.nu());
        // A single row, so the figures below can only be about this lesson.
        QCOMPARE(dagmail.regels().size(), 1);
        wacht(dagmail.verstuur({}));
        QCOMPARE(dagmail.uitslag(), std::optional(Dagmail::Uitslag{1, 0, 1, Postvak::zonderServerreden}));
        // The row is marked as waiting by the lesson's id.
        QCOMPARE(dagmail.wachtOpInternet(), QSet<QString>{les.id});
        QCOMPARE(dagmail.uitslag()->tekst(),
                 u"1 mail staat in het postvak: versturen kan pas met een cloudaccount."_s);
        const QList<QCborMap> lijst = opdrachten();
        QCOMPARE(lijst.size(), 1);
        QCOMPARE(lijst[0].value(u"soort"_s).toString(), u"stuurLesmail"_s);
        const QCborMap inhoud = lijst[0].value(u"inhoud"_s).toMap();
        QCOMPARE(inhoud.value(u"naar"_s).toArray(), QCborArray{u"ann@x.be"_s});
        QVERIFY(inhoud.value(u"tekst"_s).toString().contains(u"Goed gewerkt"_s));
        QCOMPARE(inhoud.value(u"academieId"_s).toString(), u"A1"_s);
        QCOMPARE(a.lessen().first().mails.size(), 1);
        // The lesson keeps a record of the mail, marked as put ready, so the record too says it
        // has not left yet.
        QVERIFY(a.lessen().first().mails.first().klaargezet);
    }

    void onderwerpVanEenGroep() {
        maak(true);
        // Numbered from 0 to 50, so the last request stands alone in the second group and is the
        // one of Kind 50.
        QList<Lesmomentvraag> vragen;
        for (int i = 0; i < 51; ++i)
            vragen.append(vraag(i));
        QCOMPARE(wacht(m_dienst->stuurLesmomentvragen(vragen)),
                 Verzendantwoord::klaargezet(Postvak::zonderServerreden));
        QStringList onderwerpen;
        for (const QCborMap& o : opdrachten())
            onderwerpen.append(o.value(u"omschrijving"_s).toString());
        // The order in which the documents come back is not part of the test, so the subjects are
        // sorted before they are compared.
        onderwerpen.sort();
        // A group of one is described by the child's name, a larger one by its number of pupils.
        QCOMPARE(onderwerpen, (QStringList{u"Vraag naar lesmomenten voor 50 leerlingen"_s,
                                           u"Vraag naar lesmomenten voor Kind 50"_s}));
    }

    // A worker that reports at least every 60 seconds keeps the caller waiting, and its progress
    // reaches the caller in order; 60 seconds of silence end the wait: the job stays and counts.
    void voortgangEnStilte() {
        maak(false);
        // Made without an outcome function: the test itself starts the job and reports on it, step
        // by step.
        Postwerker werker(*m_db, m_uid);
        QList<std::pair<qint64, qint64>> gemeld;
        auto taak = m_dienst->stuurRoostermail({u"a@x.be"_s}, u"Rooster"_s, u"T"_s, {},
                                               [&](qint64 gedaan, qint64 totaal) {
                                                   gemeld.append({gedaan, totaal});
                                               });
        verwerkGebeurtenissen();
        QCOMPARE(werker.opgenomen().size(), 1);
        // The job's document id, needed to write progress into that same job.
        const QString id = werker.opgenomen().first();
        werker.begin(id, m_klok.nu());
        // Four steps of 50 seconds make 200 seconds, well past the limit of 60. The caller still
        // waits, because each report starts the silence anew.
        for (qint64 i = 1; i <= 4; ++i) {
            m_wekker.verzet(std::chrono::seconds(50));
            werker.meldVoortgang(id, i, 4);
            verwerkGebeurtenissen();
            QVERIFY(!taak.isReady());
        }
        QCOMPARE(gemeld, (QList<std::pair<qint64, qint64>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        // At 59 seconds since the last report the wait goes on; one second later it reaches 60 and
        // ends.
        m_wekker.verzet(std::chrono::milliseconds(59'000));
        verwerkGebeurtenissen();
        QVERIFY(!taak.isReady());
        m_wekker.verzet(std::chrono::seconds(1));
        // Silence is not a failure: the worker may still finish, so the answer is that the mail
        // stands ready.
        QCOMPARE(wacht(std::move(taak)), Verzendantwoord::klaargezet());
        QVERIFY(m_postvak->laatsteWacht());
        verwerkGebeurtenissen();
        QCOMPARE(m_postvak->wachtend(), 1);
        QCOMPARE(opdrachten().size(), 1);
    }

    // A job write the server refuses: the waiting caller hears why; when the caller went on already,
    // the refusal is listed with the full description.
    void geweigerdeOpdracht() {
        // The outbox speaks for Bo, the database for An: Bo's outbox is not An's to write.
        QTemporaryDir andereMap;
        // A second account in its own folder. The database stays signed in as the first teacher,
        // so it refuses writes to this one's outbox.
        Aanmeldclient bo(andereMap.path(), 1000);
        wacht(bo.maakAccount(u"bo@voorbeeld.be"_s, u"geheim123"_s));
        // Differs from maak() in one thing, the sign-in. The outbox points to bo, so it may not
        // outlive this test.
        const auto postvakVoorBo = [&](bool zonderServer) {
            Postvak::Omgeving omgeving;
            Documentdatabank* db = m_db.get();
            omgeving.databank = [db]() -> Documentdatabank& { return *db; };
            omgeving.aanmelding = &bo;
            omgeving.verbinding = m_verbinding.get();
            omgeving.wekker = &m_wekker;
            omgeving.klok = &m_klok;
            omgeving.zonderServer = zonderServer;
            auto postvak = std::make_unique<Postvak>(std::move(omgeving));
            postvak->volgAanmelding();
            return postvak;
        };

        // With a server the caller is still waiting when the refusal comes, so it arrives as the
        // call's own outcome and is not listed as well.
        auto wachtend = postvakVoorBo(false);
        const Postvak::Afloop afloop = wacht(wachtend->verstuur(u"stuurLesmail"_s, {}, u"Les"_s));
        QCOMPARE(afloop.soort, Postvak::Afloop::Soort::mislukt);
        QVERIFY2(afloop.reden.startsWith(u"De server nam de mail niet aan: "_s), qPrintable(afloop.reden));
        QVERIFY(wachtend->fouten().isEmpty());

        // Without a server the call returns before the refusal is known. The list of failures is
        // then the only place left to report it, which is why the check is repeated until it
        // appears.
        auto verder = postvakVoorBo(true);
        // Longer than the 300 characters a stored description may have, so the list must hold the
        // text as it was given and not the cut one.
        const QString lang = QString(u'x').repeated(400);
        QCOMPARE(wacht(verder->verstuur(u"stuurLesmail"_s, {}, lang)).soort, Postvak::Afloop::Soort::wacht);
        QTRY_COMPARE(verder->fouten().size(), 1);
        QCOMPARE(verder->fouten().first().omschrijving, lang);
        QVERIFY(verder->fouten().first().fout.startsWith(u"De server nam de mail niet aan: Geen toegang"_s));
    }

    // Every kind of job on its way into the outbox: the subject, the names a mail worker puts into
    // one and the description reach the job on one line, an address goes trimmed, and a recipient
    // that is not one address stops the job before it is written, with a sentence naming it.
    void kopEnAdressen_data() {
        QTest::addColumn<QString>("aanroep");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("schoon");
        QTest::addColumn<QString>("weigering");
        // The calls that take typed recipients. The others below get none, so they only appear in
        // the rows about the subject.
        const QStringList metAdres{u"vraagLesmomenten"_s, u"stuurPartituur"_s,
                                   u"stuurLesmail"_s,     u"stuurGroepslesmail"_s,
                                   u"stuurRoostermail"_s, u"stuurOuderportaaluitnodiging"_s};
        const QStringList zonderAdres{u"antwoordOuder"_s, u"stuurActiviteitenmail"_s,
                                      u"stuurLeswijzigingen"_s};
        struct Kop {
            const char* naam;
            QString getypt;
            QString schoon;
        };
        // Each control or separator character becomes one space, so a carriage return with a
        // newline gives two. Spaces at the ends are trimmed, which is why the leading tab leaves
        // nothing. The text after it stays, but on the same line, where it can no longer start a
        // header of its own.
        const QList<Kop> koppen{{"CRLF", u"Piano van 13 oktober \u2014 Ann\r\nBcc: x@y.be"_s,
                                 u"Piano van 13 oktober \u2014 Ann  Bcc: x@y.be"_s},
                                {"regelscheiding", u"Ann\u2028Bcc: x@y.be"_s, u"Ann Bcc: x@y.be"_s},
                                {"C1", u"Ann\u0085Bcc\u009B: x@y.be"_s, u"Ann Bcc : x@y.be"_s},
                                {"alineascheiding en tab vooraan", u"\tAnn\u2029x"_s, u"Ann x"_s}};
        // Nine calls with four subjects each, 36 rows, all with a valid address so that only the
        // subject is tested.
        for (const QString& aanroep : metAdres + zonderAdres)
            for (const Kop& kop : koppen)
                QTest::addRow("%s, onderwerp met %s", qPrintable(aanroep), kop.naam)
                    << aanroep << kop.getypt << u"a@x.be"_s << kop.schoon << QString();
        struct Adres {
            const char* naam;
            QString adres;
            QString zin;
        };
        // Each address is more than one address, or not a bare one. The sentence quotes it after
        // the same cleaning as a subject, so a line break shows as spaces. An address of only
        // white space has nothing to quote and gets its own sentence.
        const QList<Adres> adressen{
            {"regeleinde", u"a@x.be\r\nBcc: y@z.be"_s,
             u"\u201Ca@x.be  Bcc: y@z.be\u201D is geen geldig e-mailadres."_s},
            {"spatie", u"a@x.be y@z.be"_s, u"\u201Ca@x.be y@z.be\u201D is geen geldig e-mailadres."_s},
            {"komma", u"a@x.be, y@z.be"_s, u"\u201Ca@x.be, y@z.be\u201D is geen geldig e-mailadres."_s},
            {"namen", u"Mama <a@x.be>, <y@z.be>"_s,
             u"\u201CMama <a@x.be>, <y@z.be>\u201D is geen geldig e-mailadres."_s},
            {"haken", u"<a@x.be>"_s, u"\u201C<a@x.be>\u201D is geen geldig e-mailadres."_s},
            {"puntkomma", u"a@x.be;"_s, u"\u201Ca@x.be;\u201D is geen geldig e-mailadres."_s},
            {"stuurteken", u"a\u0007@x.be"_s, u"\u201Ca @x.be\u201D is geen geldig e-mailadres."_s},
            {"volgende regel", u"a@x.be\u0085y@z.be"_s,
             u"\u201Ca@x.be y@z.be\u201D is geen geldig e-mailadres."_s},
            {"leeg", u" \n"_s, u"Een leeg adres is geen geldig e-mailadres."_s}};
        // Six calls with nine wrong addresses each, plus one row per call whose address only has
        // white space around it. That one is accepted and stored trimmed.
        for (const QString& aanroep : metAdres) {
            for (const Adres& a : adressen)
                QTest::addRow("%s, adres met %s", qPrintable(aanroep), a.naam)
                    << aanroep << u"Les"_s << a.adres << u"Les"_s << a.zin;
            QTest::addRow("%s, adres bijgesneden", qPrintable(aanroep))
                << aanroep << u"Les"_s << u" a@x.be\n"_s << u"Les"_s << QString();
        }
    }
    void kopEnAdressen() {
        QFETCH(QString, aanroep);
        QFETCH(QString, getypt);
        QFETCH(QString, adres);
        QFETCH(QString, schoon);
        QFETCH(QString, weigering);
        // What each call writes: its kind, where the typed text and the address stand in the payload.
        struct Verwacht {
            QString soort;
            QString kop;
            QString adresveld;
            QString omschrijving; // a part of it
        };
        Verwacht verwacht;
        // The lambda is called on the spot and uses plain returns, so it is not a coroutine
        // itself: verwacht is filled in before the task is awaited. Each branch puts the typed
        // text where that call takes a subject, a name or a description.
        QCoro::Task<Verzendantwoord> taak = [&]() -> QCoro::Task<Verzendantwoord> {
            if (aanroep == u"vraagLesmomenten") {
                verwacht = {aanroep, u"onderwerp"_s, u"adressen"_s, schoon};
                Lesmomentvraag v = vraag(1);
                // The first name goes through the same cleaning as the subject, so the typed text
                // is put in both.
                v.voornaam = getypt;
                v.onderwerp = getypt;
                v.adressen = {adres};
                return m_dienst->stuurLesmomentvragen({v});
            }
            if (aanroep == u"stuurPartituur") {
                verwacht = {aanroep, u"voornaam"_s, u"naar"_s, u"Partituur aan "_s};
                return m_dienst->stuurPartituur(u"L"_s, adres, getypt, u"Hier"_s, {});
            }
            if (aanroep == u"stuurLesmail") {
                verwacht = {aanroep, u"onderwerp"_s, u"naar"_s, schoon + u" \u2014 aan "_s};
                return m_dienst->stuurLesmail({adres}, getypt, u"T"_s, {}, false, {});
            }
            if (aanroep == u"stuurGroepslesmail") {
                // A group mail is stored as the same kind of job as a lesson mail. Only the field
                // differs: the addresses go into bcc, so the families do not see each other's.
                verwacht = {Postvakopdracht::stuurLesmail, u"onderwerp"_s, u"bcc"_s,
                            schoon + u" \u2014 aan de groep"_s};
                // The first address is always valid, so the rows with a wrong one show that a
                // single bad recipient stops the whole mail.
                return m_dienst->stuurGroepslesmail({u"b@x.be"_s, adres}, getypt, u"T"_s, {}, false, {});
            }
            if (aanroep == u"stuurRoostermail") {
                verwacht = {aanroep, u"onderwerp"_s, u"bcc"_s, schoon + u" \u2014 aan 1 adressen"_s};
                return m_dienst->stuurRoostermail({adres}, getypt, u"T"_s, {});
            }
            if (aanroep == u"stuurOuderportaaluitnodiging") {
                // The invitation is stored as a schedule mail with a fixed description. The typed
                // subject therefore only shows up in the payload.
                verwacht = {Postvakopdracht::stuurRoostermail, u"onderwerp"_s, u"bcc"_s,
                            u"Uitnodiging ouderportaal \u2014 aan 1 adressen"_s};
                return m_dienst->stuurOuderportaaluitnodiging({adres}, getypt, u"T"_s, {});
            }
            if (aanroep == u"antwoordOuder") {
                // The typed text is only the description here, so there is no payload field to
                // compare.
                verwacht = {aanroep, {}, {}, schoon};
                return m_dienst->antwoordOuder(u"B"_s, u"Dag"_s, getypt);
            }
            if (aanroep == u"stuurActiviteitenmail") {
                verwacht = {aanroep, {}, {}, schoon};
                return m_dienst->stuurActiviteitenmail({u"A"_s}, u"Tot dan"_s, {}, getypt);
            }
            // What remains is stuurLeswijzigingen, the last of the nine calls.
            verwacht = {Postvakopdracht::stuurLeswijzigingen, {}, {}, schoon};
            return m_dienst->stuurLeswijzigingen({{{u"lesuurId"_s, u"U1"_s}, {u"datum"_s, u"2025-10-13"_s}}},
                                                 u"Zie je dan"_s, true, getypt);
        }();
        const Verzendantwoord antwoord = wacht(std::move(taak));
        verwerkGebeurtenissen();
        const QList<QCborMap> lijst = opdrachten();
        // Refused before writing: no document, nothing counted as waiting, and the answer names
        // the address.
        if (!weigering.isEmpty()) {
            QCOMPARE(antwoord, Verzendantwoord::mislukt(weigering));
            QVERIFY(lijst.isEmpty());
            QCOMPARE(m_postvak->wachtend(), 0);
            return;
        }
        QCOMPARE(antwoord, Verzendantwoord::klaargezet(m_postvak->wachtreden()));
        QCOMPARE(lijst.size(), 1);
        QCOMPARE(lijst[0].value(u"soort"_s).toString(), verwacht.soort);
        const QString omschrijving = lijst[0].value(u"omschrijving"_s).toString();
        // Checked for every kind, also where the expected description is just a part: no control
        // character or line or paragraph separator may be left anywhere in it.
        QVERIFY2(std::none_of(omschrijving.cbegin(), omschrijving.cend(),
                              [](QChar c) {
                                  return c.category() == QChar::Other_Control ||
                                         c.category() == QChar::Separator_Line ||
                                         c.category() == QChar::Separator_Paragraph;
                              }),
                 qPrintable(omschrijving));
        QCborMap inhoud = lijst[0].value(u"inhoud"_s).toMap();
        // The requests sit one level deeper, in a list, because one job can carry up to 50 of
        // them.
        if (verwacht.soort == Postvakopdracht::vraagLesmomenten) {
            inhoud = inhoud.value(u"vragen"_s).toArray().first().toMap();
            QCOMPARE(inhoud.value(u"voornaam"_s).toString(), schoon);
        }
        QVERIFY2(omschrijving.contains(verwacht.omschrijving), qPrintable(omschrijving));
        if (!verwacht.kop.isEmpty())
            QCOMPARE(inhoud.value(verwacht.kop).toString(), schoon);
        // A score goes to one recipient, written as a plain text; the other kinds write a list.
        // The group mail also keeps its first, fixed address in front.
        if (verwacht.adresveld == u"naar" && verwacht.soort == Postvakopdracht::stuurPartituur)
            QCOMPARE(inhoud.value(verwacht.adresveld).toString(), u"a@x.be"_s);
        else if (verwacht.adresveld == u"bcc" && aanroep == u"stuurGroepslesmail")
            QCOMPARE(inhoud.value(verwacht.adresveld).toArray(), (QCborArray{u"b@x.be"_s, u"a@x.be"_s}));
        else if (!verwacht.adresveld.isEmpty())
            QCOMPARE(inhoud.value(verwacht.adresveld).toArray(), QCborArray{u"a@x.be"_s});
    }

    // The description is cut to 300 characters as a reader sees them, not code units.
    void omschrijvingInTekens() {
        // 301 of these are 602 code units. The cut leaves 300 characters, or 600 units; a cut by
        // units would keep only 150 of them.
        const QString teken = u"e\u0301"_s; // one character, two code units
        QCOMPARE(wacht(m_postvak->verstuur(u"stuurLesmail"_s, {}, teken.repeated(301))).soort,
                 Postvak::Afloop::Soort::wacht);
        QCOMPARE(opdrachten().first().value(u"omschrijving"_s).toString(), teken.repeated(300));
    }

    // Signing out empties the figures; another teacher sees only their own jobs, and the former
    // teacher's outbox no longer reaches the figures.
    void wisselVanLeerkracht() {
        // Nobody handles the jobs here: they are written straight into the outbox and stay as they
        // are.
        maak(false);
        const QString map = u"leerkrachten/"_s + m_uid + u"/postvak/"_s;
        m_db->document(map + u"a"_s).zet({{u"stand"_s, u"mislukt"_s}, {u"fout"_s, u"Stuk."_s}});
        m_db->document(map + u"b"_s).zet({{u"stand"_s, u"wacht"_s}});
        QTRY_COMPARE(m_postvak->fouten().size(), 1);
        QCOMPARE(m_postvak->wachtend(), 1);

        // The figures are empty right after the call, without running events first. The documents
        // themselves stay in the database.
        m_postvak->wisselGebruiker(std::nullopt);
        QCOMPARE(m_postvak->wachtend(), 0);
        QVERIFY(m_postvak->fouten().isEmpty());

        m_postvak->wisselGebruiker(u"ander"_s);
        // The database is still signed in as the first teacher, so this write succeeds. If the
        // outbox still listened to the old collection, the count would become 1.
        m_db->document(map + u"c"_s).zet({{u"stand"_s, u"wacht"_s}});
        wacht(m_db->openstaandeWijzigingenVerzonden());
        verwerkGebeurtenissen();
        QCOMPARE(m_postvak->wachtend(), 0);
        QVERIFY(m_postvak->fouten().isEmpty());
    }

    void links() {
        QCOMPARE(m_dienst->deellinkadres(u"abc"_s), std::optional<QUrl>(QUrl(u"https://palvaro.be/p/abc"_s)));
        // Written in capitals, and the link must keep it exactly so.
        const QString id = u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s;
        QCOMPARE(m_dienst->vraaglink(id), std::optional<QUrl>(QUrl(u"https://palvaro.be/m/"_s + id)));
        // Only a whole UUID names an answer page.
        for (const QString& geen : {u"x"_s, u"../p/abc"_s, u"{"_s + id + u"}"_s, id + u"/x"_s, QString()})
            QCOMPARE(m_dienst->vraaglink(geen), std::nullopt);
        // A base address with a space in it does not make a usable link, so the service gives none
        // instead of a broken one.
        const Firebasedeeldienst slecht(m_postvak.get(), m_verbinding.get(), {}, u"geen adres"_s);
        QCOMPARE(slecht.voorwaardenlink(), std::optional<QUrl>());
    }
};

QTEST_GUILESS_MAIN(PostvakTest)
#include "PostvakTest.moc"
