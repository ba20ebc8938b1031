/*
 * Carries queued writes, one-off reads and live listeners between the app and the document
 * database over gRPC. Blocking calls run on worker threads while coroutines on the backend's own
 * side wait for their status codes. Writes leave from the head of one queue, and the next waits
 * until the head is confirmed or refused. A listener runs as a loop around one long stream and
 * posts whole result sets back to this object. Both loops end their coroutine after a passing
 * failure and let a timer start a new one, so after each wait they must check that the backend
 * still exists.
 */
#include "Wolk/Netwerk/Netwerkbackend.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Netwerk/Firestorecodering.h"
#include "Wolk/Wolkfout.h"

#include <google/firestore/v1/firestore.grpc.pb.h>
#include <grpcpp/grpcpp.h>

#include <QHash>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <atomic>
#include <chrono>
#include <mutex>

using namespace Qt::StringLiterals;
namespace v1 = google::firestore::v1;

namespace {

// Deadline for Commit and for the three kinds of read, counted from the moment the worker starts
// the call, so time spent waiting for a free thread is not included. The Listen streams set none.
constexpr auto leestijd = std::chrono::seconds(20);
// In milliseconds. Both loops double it after each failed round up to m_maximalePauze: 250, 500,
// 1000 and so on to 16000, then 30000 with the default limit.
constexpr int eerstePauze = 250;

// How one call ended. Code 0 is success; other values are compared directly with the Wolkfout
// constants, so gRPC's status numbers and those constants have to agree.
struct Uitkomst {
    int code = 0;
    QString melding;
};

// Whether trying again may help: the same codes the cloud's own clients retry a write on.
bool voorbijgaand(int code) {
    switch (code) {
    case Wolkfout::geannuleerd:
    case Wolkfout::onbekend:
    case Wolkfout::termijnVerstreken:
    case Wolkfout::middelenUitgeput:
    case Wolkfout::afgebroken:
    case Wolkfout::intern:
    case Wolkfout::onbereikbaar:
    // A rejected sign-in counts as passing because a fresh token may cure it; the write stays at
    // the head of the queue meanwhile.
    case Wolkfout::nietAangemeld:
        return true;
    default:
        return false;
    }
}

// Turns a failed outcome into the exception or error that callers see. A missed deadline is folded
// into onbereikbaar, so callers test one code for "no connection"; other codes keep their number
// and the server's message.
Wolkfout foutVan(const Uitkomst& u) {
    if (u.code == Wolkfout::onbereikbaar || u.code == Wolkfout::termijnVerstreken) {
        return Wolkfout::databank(Wolkfout::onbereikbaar, u"De clouddatabank is niet bereikbaar."_s);
    }
    return Wolkfout::databank(Wolkfout::Databankcode(u.code),
                              u"De clouddatabank weigerde: %1"_s.arg(u.melding));
}

Uitkomst uitkomstVan(const grpc::Status& s) {
    return {int(s.error_code()), QString::fromStdString(s.error_message())};
}

// The same conversion as a plain pair, because the signature of lees is declared in the header,
// where Uitkomst is not known.
std::pair<int, QString> paarVan(const grpc::Status& s) {
    return {int(s.error_code()), QString::fromStdString(s.error_message())};
}

} // namespace

// Held through a shared_ptr that each worker job copies, so the channel and stub outlive the
// backend for as long as a call is still running.
struct Netwerkbackend::Kanaal {
    QString databank;
    std::shared_ptr<grpc::Channel> kanaal;
    std::unique_ptr<v1::Firestore::Stub> stub;

    // Has to run before the call starts, since metadata added to a context later is not sent. An
    // empty token leaves out the authorization header, and the call goes out as not signed in.
    void vulContext(grpc::ClientContext& ctx, const QString& token) const {
        if (!token.isEmpty()) {
            ctx.AddMetadata("authorization", "Bearer " + token.toStdString());
        }
        // Both headers name the database for routing. The second is percent-encoded, so
        // "projects/p/databases/(default)" becomes "projects%2Fp%2Fdatabases%2F%28default%29".
        ctx.AddMetadata("google-cloud-resource-prefix", databank.toStdString());
        ctx.AddMetadata("x-goog-request-params",
                        "database=" + QUrl::toPercentEncoding(databank).toStdString());
    }
};

// Shared by the backend's side and the stream's worker thread. The two flags are atomic, `context`
// is touched only under `slot`, and the remaining fields are filled in by volg before the loop
// starts and not changed afterwards.
struct Netwerkbackend::Stroom {
    qint64 nummer = 0;
    QString collectie;
    QString id;
    QList<Zoekfilter> filters;
    std::atomic<bool> gestopt{false};
    std::atomic<bool> geleverd{false};
    std::mutex slot;
    grpc::ClientContext* context = nullptr;

    // The flag is raised before the lock is taken, and the worker tests it under the same lock
    // before publishing its context. So either this call finds a context to cancel, or the worker
    // finds the flag and never opens the stream; no order of the two leaves a stream running.
    void stop() {
        gestopt = true;
        std::lock_guard<std::mutex> l(slot);
        if (context) {
            context->TryCancel();
        }
    }
};

Netwerkbackend::Netwerkbackend(Wolkconfiguratie wolk, Aanmeldclient* aanmelding, QObject* ouder)
    : QObject(ouder)
    , m_wolk(std::move(wolk))
    , m_aanmelding(aanmelding)
    , m_kanaal(std::make_shared<Kanaal>())
    , m_poel(std::make_unique<QThreadPool>())
    , m_stroompoel(std::make_unique<QThreadPool>()) {
    grpc::ChannelArguments argumenten;
    // Back soon after the server is: reconnect attempts stay frequent.
    argumenten.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, 500);
    argumenten.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, 500);
    argumenten.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 5000);
    const auto bewijs = m_wolk.databankBeveiligd() ? grpc::SslCredentials(grpc::SslCredentialsOptions())
                                                   : grpc::InsecureChannelCredentials();
    m_kanaal->databank = m_wolk.databanknaam();
    // Creating the channel does not wait for a connection; that is made when a call needs it, so
    // the constructor does not block while offline.
    m_kanaal->kanaal = grpc::CreateCustomChannel(m_wolk.databankdoel().toStdString(), bewijs, argumenten);
    m_kanaal->stub = v1::Firestore::NewStub(m_kanaal->kanaal);
    // At most four short calls run at once and a fifth waits for a thread. Streams have their own
    // pool because each keeps its thread for as long as it lives; in a shared pool four listeners
    // would block all reads and writes.
    m_poel->setMaxThreadCount(4);
    m_stroompoel->setMaxThreadCount(256);
}

// The streams must be stopped before the wait: a Listen has no deadline, so one that was not
// cancelled could hold waitForDone indefinitely.
Netwerkbackend::~Netwerkbackend() {
    for (auto& [nummer, stroom] : m_stromen) {
        stroom->stop();
    }
    // The stream threads report to this object; they end quickly once cancelled. Short calls report
    // to their futures only, and hold the channel themselves.
    m_stroompoel->waitForDone();
}

// Gives an empty token when nobody is signed in. A failure to obtain one is rethrown as a database
// error: onbereikbaar for a network fault, nietAangemeld for the rest. Both count as passing, so
// the send and listen loops try again, while lees lets them through to its caller.
QCoro::Task<QString> Netwerkbackend::token() {
    if (!m_aanmelding || m_aanmelding->huidigeUid().isEmpty()) {
        co_return QString();
    }
    QString t;
    std::optional<Wolkfout> fout;
    try {
        t = co_await m_aanmelding->idToken();
    } catch (const Wolkfout& f) {
        fout = f;
    }
    if (fout && fout->code() == Wolkfout::netwerkfout) {
        throw Wolkfout::databank(Wolkfout::onbereikbaar, u"De clouddatabank is niet bereikbaar."_s);
    }
    if (fout) {
        throw Wolkfout::databank(Wolkfout::nietAangemeld, fout->melding());
    }
    co_return t;
}

QList<Wolkbackend::Wijziging> Netwerkbackend::verwerk(Documentopslag& opslag, const QString&,
                                                      const Mutatiebatch& batch, const QDateTime& nu) {
    // The server took the batch: the cache follows, as far as it knows the documents.
    QList<Wijziging> wijzigingen;
    // Path of a document to the index of its latest change in `wijzigingen`. With two writes to
    // the same document, the second takes the `nieuw` of entry 0 as its old state and becomes
    // entry 1, without reading the store again.
    QHash<QString, qsizetype> laatste;
    for (const Mutatie& m : batch) {
        const auto eerder = laatste.constFind(m.pad());
        std::optional<QCborMap> oud;
        if (eerder != laatste.constEnd()) {
            oud = wijzigingen.at(*eerder).nieuw;
        } else {
            try {
                oud = opslag.lees(m.collectie, m.id);
            } catch (const Wolkfout& fout) {
                // Only damage to the stored copy is handled here; another storage fault ends the
                // whole method and reaches the caller.
                if (!Documentopslag::isBeschadigd(fout)) {
                    throw;
                }
                // A damaged copy is not built on: the server's whole document comes with the next read.
                opslag.vergeet(m.collectie, m.id);
                continue;
            }
        }
        if (m.soort == Mutatie::Soort::werkBij && !oud) {
            // Not in the cache: the server's whole document comes with the next read.
            continue;
        }
        std::optional<QCborMap> nieuw;
        try {
            nieuw = m.pasToe(oud, nu);
        } catch (const Wolkfout&) {
            // A write that cannot be applied to the cached form is left out of the changes, and
            // the rest of the batch still goes on.
            continue;
        }
        QByteArray bytes = opslag.schrijf(m.collectie, m.id, oud, nieuw);
        laatste.insert(m.pad(), wijzigingen.size());
        wijzigingen.append({m.collectie, m.id, oud, nieuw, std::move(bytes)});
    }
    return wijzigingen;
}

// Starts the loop only when none is active. m_verzendt also stays true during the pause between
// two attempts, so a batch added then joins the queue instead of starting a second loop that could
// overtake the first.
void Netwerkbackend::verstuur(qint64 nummer, const Mutatiebatch& batch) {
    m_teVersturen.append({nummer, batch});
    if (!m_verzendt) {
        verzendLus(eerstePauze);
    }
}

// A Commit already under way is not cancelled. Raising the generation makes the loop ignore its
// answer.
void Netwerkbackend::wisVerzending() {
    m_teVersturen.clear();
    ++m_generatie;
}

// Sends the head of the queue until the queue is empty or a passing failure calls for a pause. The
// batch stays at the head until its answer is known, which keeps the order across retries.
QCoro::Task<> Netwerkbackend::verzendLus(int pauze) {
    m_verzendt = true;
    QPointer<Netwerkbackend> zelf(this);
    const std::shared_ptr<Kanaal> kanaal = m_kanaal;
    while (zelf && !m_teVersturen.isEmpty()) {
        const quint64 generatie = m_generatie;
        // A copy, not a reference: the queue can grow or be cleared while the coroutine waits
        // below.
        const auto [nummer, batch] = m_teVersturen.first();
        Uitkomst uitkomst;
        try {
            const QString t = co_await token();
            // All writes of the batch go into one Commit, which the database applies together or
            // not at all. The request is built anew for each attempt.
            auto verzoek = std::make_shared<v1::CommitRequest>();
            verzoek->set_database(kanaal->databank.toStdString());
            for (const Mutatie& m : batch) {
                *verzoek->add_writes() = Firestorecodering::naarWrite(kanaal->databank, m);
            }
            QFuture<Uitkomst> oproep = QtConcurrent::run(m_poel.get(), [kanaal, verzoek, t] {
                grpc::ClientContext ctx;
                kanaal->vulContext(ctx, t);
                ctx.set_deadline(std::chrono::system_clock::now() + leestijd);
                v1::CommitResponse antwoord;
                return uitkomstVan(kanaal->stub->Commit(&ctx, *verzoek, &antwoord));
            });
            uitkomst = co_await oproep;
        } catch (const Wolkfout& fout) {
            // A failure to get a token is handled below just as if the server had answered with
            // that code.
            uitkomst = {fout.code(), fout.melding()};
        }
        if (!zelf) {
            co_return;
        }
        // Suppose batch 7 is in flight, the queue is wiped and batch 8 is added. Without this test
        // the answer for 7 would remove 8 from the queue unsent.
        if (generatie != m_generatie) {
            // The queue was forgotten meanwhile; what is queued now starts afresh.
            pauze = eerstePauze;
            continue;
        }
        // Done, or refused for good: either way the batch leaves the queue, so a refused one does
        // not hold up those behind it. It is removed before bevestig is called, and a batch queued
        // from within that call is simply appended, as m_verzendt is still true.
        if (uitkomst.code == 0 || !voorbijgaand(uitkomst.code)) {
            m_teVersturen.removeFirst();
            pauze = eerstePauze;
            if (m_databank) {
                m_databank->bevestig(nummer,
                                     uitkomst.code == 0 ? std::nullopt : std::optional(foutVan(uitkomst)));
            }
            continue;
        }
        if (uitkomst.code == Wolkfout::nietAangemeld && m_aanmelding &&
            !m_aanmelding->huidigeUid().isEmpty()) {
            // The token may have run out early: a fresh one for the next attempt.
            try {
                // A failure here is ignored, because the next attempt asks for a token again and
                // deals with the error there.
                co_await m_aanmelding->idToken(true);
            } catch (const Wolkfout&) {
            }
            if (!zelf) {
                co_return;
            }
        }
        // Again after a pause, on a timer of this backend: a database closed meanwhile ends the loop
        // with it, instead of a loop that sleeps on and then reads what is gone.
        QTimer::singleShot(pauze, this,
                           [this, volgende = std::min(pauze * 2, m_maximalePauze)] { verzendLus(volgende); });
        // m_verzendt is left true on purpose: the timer owns the loop now. If the queue is wiped
        // during the pause, the next round finds it empty and clears the flag.
        co_return;
    }
    if (zelf) {
        m_verzendt = false;
    }
}

// Returns normally only on status 0 and otherwise throws. The result itself travels through what
// `oproep` has captured, and since `oproep` can run twice, it must be repeatable. Other passing
// failures are not retried here, unlike in the send loop; the caller gets them at once.
QCoro::Task<> Netwerkbackend::lees(std::function<std::pair<int, QString>(const QString&)> oproep) {
    QPointer<Netwerkbackend> zelf(this);
    for (int poging = 0;; ++poging) {
        const QString t = co_await token();
        if (!zelf) {
            // Throws instead of returning, because a normal return would make the caller take its
            // still empty result for the server's answer.
            throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
        }
        QFuture<std::pair<int, QString>> taak =
            QtConcurrent::run(m_poel.get(), [oproep, t] { return oproep(t); });
        const std::pair<int, QString> uitkomst = co_await taak;
        if (uitkomst.first == 0) {
            co_return;
        }
        // A token the server no longer takes: once more with a fresh one.
        bool opnieuw = false;
        // The test on `poging` limits this to one extra try: a refusal at 0 fetches a new token, a
        // second refusal at 1 is thrown.
        if (uitkomst.first == Wolkfout::nietAangemeld && poging == 0 && zelf && m_aanmelding &&
            !m_aanmelding->huidigeUid().isEmpty()) {
            opnieuw = true;
            try {
                co_await m_aanmelding->idToken(true);
            } catch (const Wolkfout&) {
                // No new token, so the server's first refusal is what the caller gets to see.
                opnieuw = false;
            }
        }
        if (!opnieuw || !zelf) {
            throw foutVan({uitkomst.first, uitkomst.second});
        }
    }
}

// Gives nullopt when the server answers that the document does not exist; a failed call throws
// from lees. The parameters are taken by value because the coroutine may outlive the caller's
// arguments.
QCoro::Task<std::optional<QCborMap>> Netwerkbackend::haalDocument(QString collectie, QString id) {
    const std::shared_ptr<Kanaal> kanaal = m_kanaal;
    const std::string naam = Firestorecodering::documentnaam(kanaal->databank, collectie, id);
    auto gevonden = std::make_shared<std::optional<QCborMap>>();
    const std::function<std::pair<int, QString>(const QString&)> oproep = [kanaal, naam,
                                                                           gevonden](const QString& t) {
        grpc::ClientContext ctx;
        kanaal->vulContext(ctx, t);
        ctx.set_deadline(std::chrono::system_clock::now() + leestijd);
        v1::BatchGetDocumentsRequest verzoek;
        verzoek.set_database(kanaal->databank.toStdString());
        verzoek.add_documents(naam);
        auto lezer = kanaal->stub->BatchGetDocuments(&ctx, verzoek);
        v1::BatchGetDocumentsResponse antwoord;
        // Clears what an earlier attempt may have left, as lees can run this call a second time.
        gevonden->reset();
        while (lezer->Read(&antwoord)) {
            if (antwoord.has_found()) {
                *gevonden = Firestorecodering::uitVelden(antwoord.found().fields());
            }
        }
        // Read returns false both at the normal end and on an error; only Finish tells which it
        // was.
        return paarVan(lezer->Finish());
    };
    co_await lees(oproep);
    const std::optional<QCborMap> uit = *gevonden;
    co_return uit;
}

// Collects the streamed documents by id. The map sorts by id, so the order in which the server
// sent them is not kept.
QCoro::Task<QMap<QString, QCborMap>> Netwerkbackend::haalZoekvraag(QString collectie,
                                                                   QList<Zoekfilter> filters) {
    const std::shared_ptr<Kanaal> kanaal = m_kanaal;
    // Built once and only read by the worker, so a second attempt can use the same request.
    auto verzoek = std::make_shared<v1::RunQueryRequest>();
    verzoek->set_parent(Firestorecodering::ouder(kanaal->databank, collectie));
    *verzoek->mutable_structured_query() = Firestorecodering::zoekvraag(collectie, filters);
    auto gevonden = std::make_shared<QMap<QString, QCborMap>>();
    const std::function<std::pair<int, QString>(const QString&)> oproep = [kanaal, verzoek,
                                                                           gevonden](const QString& t) {
        grpc::ClientContext ctx;
        kanaal->vulContext(ctx, t);
        ctx.set_deadline(std::chrono::system_clock::now() + leestijd);
        auto lezer = kanaal->stub->RunQuery(&ctx, *verzoek);
        v1::RunQueryResponse antwoord;
        gevonden->clear();
        while (lezer->Read(&antwoord)) {
            QString c;
            QString id;
            // A response may carry no document, only progress, and then has nothing to store.
            if (antwoord.has_document() &&
                Firestorecodering::splitsNaam(kanaal->databank, antwoord.document().name(), c, id)) {
                gevonden->insert(id, Firestorecodering::uitVelden(antwoord.document().fields()));
            }
        }
        return paarVan(lezer->Finish());
    };
    co_await lees(oproep);
    const QMap<QString, QCborMap> uit = *gevonden;
    co_return uit;
}

// Lets the server count the matches of the same query that haalZoekvraag would run, without
// fetching the documents.
QCoro::Task<qint64> Netwerkbackend::haalTelling(QString collectie, QList<Zoekfilter> filters) {
    const std::shared_ptr<Kanaal> kanaal = m_kanaal;
    auto verzoek = std::make_shared<v1::RunAggregationQueryRequest>();
    verzoek->set_parent(Firestorecodering::ouder(kanaal->databank, collectie));
    v1::StructuredAggregationQuery* q = verzoek->mutable_structured_aggregation_query();
    *q->mutable_structured_query() = Firestorecodering::zoekvraag(collectie, filters);
    v1::StructuredAggregationQuery::Aggregation* telling = q->add_aggregations();
    // The answer lists its results under this alias, so the lookup below has to use the same word.
    telling->set_alias("aantal");
    telling->mutable_count();
    auto aantal = std::make_shared<qint64>(0);
    const std::function<std::pair<int, QString>(const QString&)> oproep = [kanaal, verzoek,
                                                                           aantal](const QString& t) {
        grpc::ClientContext ctx;
        kanaal->vulContext(ctx, t);
        ctx.set_deadline(std::chrono::system_clock::now() + leestijd);
        auto lezer = kanaal->stub->RunAggregationQuery(&ctx, *verzoek);
        v1::RunAggregationQueryResponse antwoord;
        while (lezer->Read(&antwoord)) {
            const auto& velden = antwoord.result().aggregate_fields();
            const auto it = velden.find("aantal");
            if (it != velden.end()) {
                *aantal = it->second.integer_value();
            }
        }
        return paarVan(lezer->Finish());
    };
    co_await lees(oproep);
    const qint64 uit = *aantal;
    co_return uit;
}

void Netwerkbackend::volg(qint64 nummer, const QString& collectie, const QString& id,
                          const QList<Zoekfilter>& filters) {
    // A number stands for one stream at a time: following again under the same number first ends
    // the old stream.
    stopVolgen(nummer);
    auto stroom = std::make_shared<Stroom>();
    stroom->nummer = nummer;
    stroom->collectie = collectie;
    stroom->id = id;
    stroom->filters = filters;
    m_stromen[nummer] = stroom;
    volgLus(stroom, eerstePauze);
}

// An unknown number does nothing. Erasing the entry is fine while the worker still runs, as the
// worker and the loop hold their own shared_ptr to the stream.
void Netwerkbackend::stopVolgen(qint64 nummer) {
    const auto it = m_stromen.find(nummer);
    if (it != m_stromen.end()) {
        it->second->stop();
        m_stromen.erase(it);
    }
}

// One round opens one stream and waits until it ends. The round then finishes by stopping, by
// reporting a lasting refusal, or by setting a timer for the next round.
QCoro::Task<> Netwerkbackend::volgLus(std::shared_ptr<Stroom> stroom, int pauze) {
    QPointer<Netwerkbackend> zelf(this);
    const std::shared_ptr<Kanaal> kanaal = m_kanaal;
    while (zelf && !stroom->gestopt) {
        Uitkomst uitkomst;
        try {
            const QString t = co_await token();
            // Getting the token may have taken a while, and the listener may have been removed in
            // that time.
            if (!zelf || stroom->gestopt) {
                co_return;
            }
            // A plain pointer is enough for the worker, since the destructor waits for the stream
            // threads before the object goes.
            QObject* ontvanger = this;
            QFuture<Uitkomst> oproep = QtConcurrent::run(m_stroompoel.get(), [kanaal, stroom, t, ontvanger] {
                grpc::ClientContext ctx;
                kanaal->vulContext(ctx, t);
                {
                    // Checks and publishes in one locked step, the counterpart of Stroom::stop.
                    std::lock_guard<std::mutex> l(stroom->slot);
                    if (stroom->gestopt) {
                        return Uitkomst{Wolkfout::geannuleerd, {}};
                    }
                    stroom->context = &ctx;
                }
                v1::ListenRequest verzoek;
                verzoek.set_database(kanaal->databank.toStdString());
                v1::Target* doel = verzoek.mutable_add_target();
                // The only target on this stream; document changes are tested against this same
                // number further down.
                doel->set_target_id(1);
                // With an id a single document is followed, without one the query over the
                // collection.
                if (!stroom->id.isEmpty()) {
                    doel->mutable_documents()->add_documents(
                        Firestorecodering::documentnaam(kanaal->databank, stroom->collectie, stroom->id));
                } else {
                    doel->mutable_query()->set_parent(
                        Firestorecodering::ouder(kanaal->databank, stroom->collectie));
                    *doel->mutable_query()->mutable_structured_query() =
                        Firestorecodering::zoekvraag(stroom->collectie, stroom->filters);
                }
                auto strm = kanaal->stub->Listen(&ctx);
                strm->Write(verzoek);
                // The documents of the target by name; handed over whole at every consistent point.
                std::map<std::string, QCborMap> stand;
                // Documents that left the result since the last hand-over, as they are now (none: deleted).
                std::map<std::string, std::optional<QCborMap>> buiten;
                // False until the server says the target has caught up, so that a half-loaded
                // result is not handed over.
                bool actueel = false;
                std::optional<Uitkomst> verwijderd;
                // Whether anything changed since the last hand-over: the server's heartbeats repeat
                // the consistent point without news.
                bool gewijzigd = true;
                v1::ListenResponse antwoord;
                while (strm->Read(&antwoord)) {
                    if (antwoord.has_target_change()) {
                        const v1::TargetChange& tc = antwoord.target_change();
                        switch (tc.target_change_type()) {
                        case v1::TargetChange::RESET:
                            // The server is about to send the result again from the start.
                            // Hand-overs stop until the next CURRENT.
                            stand.clear();
                            actueel = false;
                            gewijzigd = true;
                            break;
                        case v1::TargetChange::CURRENT:
                            actueel = true;
                            break;
                        case v1::TargetChange::REMOVE:
                            // The server ends the target, with its reason (a refused read).
                            verwijderd = Uitkomst{tc.cause().code() != 0 ? tc.cause().code()
                                                                         : int(Wolkfout::afgebroken),
                                                  QString::fromStdString(tc.cause().message())};
                            // Makes the next Read return false, which ends the loop below the
                            // switch.
                            ctx.TryCancel();
                            break;
                        case v1::TargetChange::NO_CHANGE:
                            // An empty id list means the point holds for the whole stream. After
                            // CURRENT the first such message hands over, even an empty result,
                            // because `gewijzigd` starts true; a following heartbeat does nothing;
                            // after a document change the next one hands over the full set again.
                            if (tc.target_ids().empty() && actueel && gewijzigd) {
                                gewijzigd = false;
                                QMap<QString, QCborMap> documenten;
                                Documentdatabank::Buiten weg;
                                QString c;
                                QString id;
                                for (const auto& [naam, inhoud] : stand) {
                                    if (Firestorecodering::splitsNaam(kanaal->databank, naam, c, id)) {
                                        documenten.insert(id, inhoud);
                                    }
                                }
                                for (const auto& [naam, inhoud] : buiten) {
                                    if (Firestorecodering::splitsNaam(kanaal->databank, naam, c, id)) {
                                        weg.insert(id, inhoud);
                                    }
                                }
                                // Departures are reported once, while `stand` stays and grows into
                                // the next hand-over.
                                buiten.clear();
                                stroom->geleverd = true;
                                const qint64 nummer = stroom->nummer;
                                QMetaObject::invokeMethod(
                                    ontvanger,
                                    [ontvanger, nummer, documenten, weg, stroom] {
                                        auto* b = static_cast<Netwerkbackend*>(ontvanger);
                                        // Tested again on arrival: the listener may have been
                                        // removed after this call was queued.
                                        if (!stroom->gestopt && b->m_databank) {
                                            b->m_databank->ontvang(nummer, documenten, weg);
                                        }
                                    },
                                    Qt::QueuedConnection);
                            }
                            break;
                        default:
                            break;
                        }
                    } else if (antwoord.has_document_change()) {
                        gewijzigd = true;
                        const v1::DocumentChange& dc = antwoord.document_change();
                        const QCborMap inhoud = Firestorecodering::uitVelden(dc.document().fields());
                        // The ids listed here are the targets the document now matches.
                        if (std::find(dc.target_ids().begin(), dc.target_ids().end(), 1) !=
                            dc.target_ids().end()) {
                            stand[dc.document().name()] = inhoud;
                            buiten.erase(dc.document().name());
                        } else {
                            // Changed so that it no longer matches: its new form is known.
                            stand.erase(dc.document().name());
                            buiten[dc.document().name()] = inhoud;
                        }
                    } else if (antwoord.has_document_delete()) {
                        gewijzigd = true;
                        stand.erase(antwoord.document_delete().document());
                        buiten[antwoord.document_delete().document()] = std::nullopt;
                    } else if (antwoord.has_document_remove()) {
                        // Unlike a change or a delete, this message does not tell the document's
                        // present state, so nothing is added to `buiten`.
                        gewijzigd = true;
                        stand.erase(antwoord.document_remove().document());
                    }
                }
                {
                    // The context lives on this thread's stack. Its pointer must be withdrawn
                    // under the lock before the function returns, or a later stop would cancel
                    // through a dangling pointer.
                    std::lock_guard<std::mutex> l(stroom->slot);
                    stroom->context = nullptr;
                }
                const grpc::Status einde = strm->Finish();
                // After a REMOVE the stream ends as cancelled by this side, so the server's own
                // reason takes precedence over that status.
                return verwijderd ? *verwijderd : uitkomstVan(einde);
            });
            uitkomst = co_await oproep;
        } catch (const Wolkfout& fout) {
            uitkomst = {fout.code(), fout.melding()};
        }
        if (!zelf || stroom->gestopt) {
            co_return;
        }
        // Reads the mark and clears it for the next round. A stream that delivered something
        // restarts after 250 ms, even if earlier failures had stretched the pause to, say, 4000.
        if (stroom->geleverd.exchange(false)) {
            pauze = eerstePauze;
        }
        // A lasting refusal ends the listener. The entry erased is surely this stream's own, since
        // a replacement under the same number would have set `gestopt`. A stream the server closed
        // with code 0 is not an error and is opened again below.
        if (uitkomst.code != 0 && !voorbijgaand(uitkomst.code)) {
            m_stromen.erase(stroom->nummer);
            if (m_databank) {
                m_databank->volgenMislukt(stroom->nummer, foutVan(uitkomst));
            }
            co_return;
        }
        // Dropped or never reached: again after a pause, until the listener is removed, on a timer
        // of this backend as the send loop's.
        QTimer::singleShot(pauze, this, [this, stroom, volgende = std::min(pauze * 2, m_maximalePauze)] {
            volgLus(stroom, volgende);
        });
        co_return;
    }
}
