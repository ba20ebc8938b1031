/*
 * Stores a teacher's records in a Firestore database and reads them back, once as a list or
 * continuously as a stream. Reads decode the stored bytes through one decoder, whose memory lets a
 * stream reuse what a load or an earlier snapshot already decoded. Plain writes go to the client
 * at once or wait in an open bundle; their answer comes later, through a completion that reports
 * refusals. Cascading deletes gather their references first and send batches afterwards. Several
 * of the longer coroutines work on a copy of the repository, so that they do not lean on the
 * caller's object while suspended.
 */
#include "Diensten/FirestoreBewaarplaats.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deelsbewaard.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Schrijfbatch.h"
#include "Wolk/Veldwaarde.h"
#include "Wolk/Wolkapp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFuture>
#include <QPromise>
#include <QScopeGuard>
#include <QSet>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>

#include <QCoro/QCoroFuture>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The first segment of the path to a teacher's own documents: teacher t1 and collection lessen
// give leerkrachten/t1/lessen. Changing it points reads and writes at another tree.
const QString leerkrachten = u"leerkrachten"_s;

// Reports reach the register after the caller holds its result, as their own event.
void later(std::function<void()> melding) {
    // A timer of zero runs the report from the event loop, after the current call has returned.
    // With the application object as context it runs in that object's thread, and a report still
    // waiting is dropped when the object goes.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(melding));
}

// What is printed is the message as zonderGedeeldeSleutels returns it, not the raw text. The error
// itself is left unchanged for whoever handles it next.
void drukWeigering(const Wolkfout& fout) {
    QTextStream(stdout) << u"[Firestore] wijziging geweigerd: "_s
                        << Documentpad::zonderGedeeldeSleutels(fout.melding()) << Qt::endl;
}

// Converted to UTC first, so that one moment gives one stored value whatever time zone the given
// QDateTime carries.
QCborValue tijdstempel(const QDateTime& moment) {
    return QCborValue(moment.toUTC());
}

// Cuts a list into consecutive pieces: 1200 items with a size of 500 give pieces of 500, 500 and
// 200, as mid stops at the end of the list. An empty list gives no pieces, so the loops over them
// send nothing. The size must be above zero, or the loop would not advance.
template <typename T>
QList<QList<T>> inStukken(const QList<T>& lijst, qsizetype grootte) {
    QList<QList<T>> stukken;
    for (qsizetype i = 0; i < lijst.size(); i += grootte)
        stukken.append(lijst.mid(i, grootte));
    return stukken;
}

// The stored forms of many records: each stands alone and a large import encodes thousands, so they are
// made side by side, in their order.
template <typename T>
QList<QCborMap> alsDocumenten(const QList<T>& records) {
    // From 256 records on, the thread pool does the encoding while this thread waits;
    // blockingMapped keeps the input's order, so position i of the result still belongs to record
    // i. naarDocument then runs on several threads at once and must not touch shared state that
    // changes.
    if (records.size() >= 256)
        return QtConcurrent::blockingMapped<QList<QCborMap>>(
            records, [](const T& record) { return record.naarDocument(); });
    QList<QCborMap> uit;
    uit.reserve(records.size());
    for (const T& record : records)
        uit.append(record.naarDocument());
    return uit;
}

QCborArray alsWaarden(const QStringList& ids) {
    QCborArray waarden;
    for (const QString& id : ids)
        waarden.append(id);
    return waarden;
}

// The documents of `collectie` whose `veld` is one of `ids`, read in as many queries as the
// database's limit on such a list asks for.
QCoro::Task<QList<Documentmomentopname>> documentenIn(Collectieverwijzing collectie, QString veld,
                                                      QStringList ids) {
    // Without ids there is no query and the result is empty. Collection, field and ids come in by
    // value, because the coroutine still needs them after a suspension.
    QList<Documentmomentopname> documenten;
    for (const QStringList& stuk : inStukken(ids, Zoekvraag::maximumIn)) {
        const Zoekvraag vraag = collectie.waarIn(veld, alsWaarden(stuk));
        // The queries run one after another, so the documents come grouped in the order of the
        // ids. With a limit of 30, 70 ids would take three queries, for 30, 30 and 10 of them.
        QCoro::Task<Zoekresultaat> resultaatTaak = vraag.haalOp();
        const Zoekresultaat resultaat = co_await resultaatTaak;
        documenten.append(resultaat.documenten);
    }
    co_return documenten;
}

// Builds the references from the collection and the documents' ids alone, so the documents have to
// lie directly in that collection. A batch needs such references to delete what a query found.
QList<Documentverwijzing> verwijzingen(const Collectieverwijzing& collectie,
                                       const QList<Documentmomentopname>& documenten) {
    QList<Documentverwijzing> uit;
    uit.reserve(documenten.size());
    for (const Documentmomentopname& document : documenten)
        uit.append(collectie.document(document.documentId()));
    return uit;
}

// Keeps a listener for as long as its stream lives: dropping the last reader's copy of the stream
// drops this holder, and the listener with it.
struct Luisterhouder {
    // Filled in after the holder is made: the callback to register needs the stream's source, and
    // that source is made from this holder.
    Luisterregistratie registratie;
    // The stream's stop callback removes the registration as well, so the removal can be asked for
    // twice and must stand a second call.
    ~Luisterhouder() { registratie.verwijder(); }
};

// The stop callback holds a strong reference to the holder, which ties the listener's life to the
// stream. The source comes back beside the stream, for the caller to feed.
template <typename T>
std::pair<Asyncstroom<T>, typename Asyncstroom<T>::Bron> maakStroom(std::shared_ptr<Luisterhouder> houder) {
    return Asyncstroom<T>::maak([houder] { houder->registratie.verwijder(); });
}

// Awaits one of several tasks started together and hands its result to `verder`, unless one before
// it failed: each is awaited so none outlives the caller, and the first failure is kept in
// `eersteFout` for the caller to throw.
template <typename T, typename Verder>
QCoro::Task<> wachtOp(QCoro::Task<T>& taak, std::exception_ptr& eersteFout, Verder verder) {
    // The task comes in by reference and has to stay alive in the caller until this wait is over.
    try {
        T uitkomst = co_await taak;
        // With three tasks of which the second fails, the first result is handed on, while the
        // third is still awaited but its result dropped. An exception thrown by verder itself is
        // kept in the same way as one from the task.
        if (!eersteFout)
            verder(std::move(uitkomst));
    } catch (...) {
        if (!eersteFout)
            eersteFout = std::current_exception();
    }
}

// Hands a batch to the database and waits for its answer: nothing once the server took it, else its
// refusal. A batch the database let go of unanswered (it was closed) has failed.
QCoro::Task<std::optional<Wolkfout>> verstuurEnWacht(Schrijfbatch batch) {
    auto belofte = std::make_shared<QPromise<void>>();
    // Two layers with different meanings: the outer one is filled once the callback has run, the
    // inner one holds the refusal or stays empty when the server accepted the batch.
    auto antwoord = std::make_shared<std::optional<std::optional<Wolkfout>>>();
    const QFuture<void> beantwoord = belofte->future();
    belofte->start();
    // The answer is stored before the promise is finished, because finishing it can resume the
    // coroutine that reads the answer.
    batch.verstuur([belofte, antwoord](const std::optional<Wolkfout>& fout) {
        *antwoord = fout;
        belofte->finish();
    });
    co_await beantwoord;
    if (!*antwoord)
        co_return Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
    // A refusal is printed here and returned, not thrown and not sent to the register: the callers
    // in this file throw it themselves.
    if (**antwoord)
        drukWeigering(***antwoord);
    co_return **antwoord;
}

} // namespace

// Without a register given, the shared one is used. Without a database source, the application's
// database is taken, and the application is configured when the database is first asked for, not
// when the repository is made.
FirestoreBewaarplaats::FirestoreBewaarplaats(QString leerkrachtId, Schooljaar schooljaar,
                                             Databankbron databank, Weigeringen* weigeringen)
    : m_leerkrachtId(std::move(leerkrachtId))
    , m_schooljaar(schooljaar)
    , m_databank(std::move(databank))
    , m_melder(weigeringen ? weigeringen : &Weigeringen::gedeeld()) {
    if (!m_databank)
        m_databank = []() -> Documentdatabank& { return Wolkapp::configureer().databank(); };
}

// Hands back its argument unchanged or throws, so that it can stand inside an expression that
// builds a path. Ids are joined into paths with slashes, and a piece that is no valid segment
// would name another place or none at all.
QString FirestoreBewaarplaats::segment(const QString& deel) {
    if (!Documentpad::geldigSegment(deel))
        throw Wolkfout::databank(Wolkfout::ongeldigArgument,
                                 u"\u201C%1\u201D kan geen deel van een opslagpad zijn."_s.arg(deel));
    return deel;
}

// Asks the source again at each call and keeps no reference of its own, so the source decides
// which database is used.
Documentdatabank& FirestoreBewaarplaats::databank() const {
    return m_databank();
}

// Names the filtered fields to the database before the first queries run. A new filter in a load
// or listener below belongs in these lists too, at the place where the screens come to need it.
void FirestoreBewaarplaats::indexeerVooraf() const {
    // The fields the loads, the listeners and a pupil's history below filter on, in the order the
    // first screens ask for them: the store builds those it lacks in this order.
    static const QList<std::pair<QString, QStringList>> eigen{
        {u"leerlingen"_s, {u"actief"_s}},
        {u"inschrijvingen"_s, {u"schooljaar"_s, u"leerlingId"_s}},
        {u"lesuren"_s, {u"schooljaar"_s}},
        {u"lessen"_s, {u"schooljaar"_s, u"inschrijvingId"_s}},
        {u"activiteiten"_s, {u"schooljaar"_s, u"bron"_s}},
        {u"repertoire"_s, {u"schooljaar"_s, u"inschrijvingId"_s}},
        {u"toonprogrammas"_s, {u"schooljaar"_s}},
        {u"ouderberichten"_s, {u"op"_s}},
    };
    // These collections lie at the top level and are shared between teachers, so they are named by
    // their bare name instead of a path under the teacher.
    static const QList<std::pair<QString, QStringList>> gedeeld{
        {u"delingen"_s, {u"eigenaarId"_s, u"ontvangerId"_s}},
        {u"deellinks"_s, {u"leerkrachtId"_s, u"werkId"_s}},
        {u"lesmomentvragen"_s, {u"leerkrachtId"_s, u"schooljaar"_s}},
    };
    // One try spans both loops: a teacher id that is no segment throws at the first own
    // collection, and the shared ones are then not asked for either. The error ends here, since a
    // missing index must not stop the application from starting its reads.
    try {
        for (const auto& [naam, velden] : eigen)
            databank().indexeerVooraf(collectie(naam).pad(), velden);
        for (const auto& [naam, velden] : gedeeld)
            databank().indexeerVooraf(naam, velden);
    } catch (const Wolkfout& fout) {
        // A teacher id that is no path segment: its queries fail the same way and say so.
        qWarning().noquote() << u"[Bewaarplaats] indexen niet vooraf gevraagd: "_s + fout.melding();
    }
}

// Throws when the teacher id is no valid segment; methods that start from here pass that error on,
// at the call or through their task.
Collectieverwijzing FirestoreBewaarplaats::collectie(const QString& naam) const {
    return databank().collectie(leerkrachten + u'/' + segment(m_leerkrachtId) + u'/' + naam);
}

Documentverwijzing FirestoreBewaarplaats::document(const QString& naam, const QString& id) const {
    return collectie(naam).document(segment(id));
}

// The follow-up is looked up now, while the write is being made. When the server answers, m_volg
// may already hold another one or none.
Voltooiing FirestoreBewaarplaats::naSchrijven() const {
    QList<Schrijfvolg::Antwoord> gevolgd;
    if (Schrijfvolg::Antwoord nu = volgNu())
        gevolgd.append(std::move(nu));
    return naSchrijven(std::move(gevolgd));
}

Voltooiing FirestoreBewaarplaats::naSchrijven(QList<Schrijfvolg::Antwoord> gevolgd) const {
    // The completion captures the register and the answers, not the repository, because the
    // database can answer long after the repository object that wrote has gone.
    return [melder = m_melder, gevolgd = std::move(gevolgd)](const std::optional<Wolkfout>& fout) {
        if (fout) {
            drukWeigering(*fout);
            if (melder)
                melder->meld(*fout, Weigeringen::Soort::schrijven);
        }
        // One outcome is made and given to all the followed writes: a batch of three followed
        // writes that is refused gives three answers with the same refusal text. Without followed
        // writes the loop does nothing, and the printing and reporting above still take place.
        const Bevestiging antwoord =
            fout ? Bevestiging::vanWeigering(Documentpad::zonderGedeeldeSleutels(fout->melding()))
                 : Bevestiging::vanAanvaard();
        for (const Schrijfvolg::Antwoord& a : gevolgd)
            a(antwoord);
    };
}

// Gives an empty answer function when no follow-up is running; both users test for that before
// they keep it, since calling an empty one would throw.
Schrijfvolg::Antwoord FirestoreBewaarplaats::volgNu() const {
    return m_volg ? m_volg->wachtOp() : Schrijfvolg::Antwoord();
}

QCoro::Task<Bevestiging>
FirestoreBewaarplaats::bevestigd(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven) {
    // Runs the given writes with a follow-up installed in m_volg, so that the completions made
    // meanwhile tell it their answer, and then waits for the combined result. The function comes
    // in by value, so it stays alive in this coroutine while its task is pending.
    const std::shared_ptr<Schrijfvolg> volg = Schrijfvolg::maak();
    std::optional<QCoro::Task<>> schrijfactie;
    {
        // The follow-up is in place just while schrijven runs its first stretch, up to where it
        // first suspends. The guard puts the former one back at the end of this block, also when
        // the call throws, and before anything here is awaited: otherwise writes by other callers
        // during the wait would be counted as part of this action. Keeping the former one also
        // lets calls nest.
        const std::shared_ptr<Schrijfvolg> vorige = std::exchange(m_volg, volg);
        const auto terug = qScopeGuard([this, vorige] { m_volg = vorige; });
        schrijfactie.emplace(schrijven(*this));
    }
    volg->sluit();
    co_await std::move(*schrijfactie);
    QCoro::Task<Bevestiging> wachten = volg->afgewacht();
    const Bevestiging antwoord = co_await std::move(wachten);
    co_return antwoord;
}

// For bookkeeping writes: a refusal is printed, but it reaches neither the register nor a
// follow-up.
Voltooiing FirestoreBewaarplaats::naSchrijvenZonderMelding() const {
    return [](const std::optional<Wolkfout>& fout) {
        if (fout)
            drukWeigering(*fout);
    };
}

// The reference is built first, so a bad id throws before anything is queued or sent. While a
// bundle is open the write is kept as a function that puts it into a batch later, together with
// the follow-up of this moment: by the time the bundle is sent, m_volg may have changed.
void FirestoreBewaarplaats::zet(const QString& naam, const QString& id, const QCborMap& gegevens) const {
    const Documentverwijzing verwijzing = document(naam, id);
    if (m_bundel->open > 0) {
        m_bundel->bewerkingen.append(
            {[verwijzing, gegevens](Schrijfbatch& batch) { batch.zet(verwijzing, gegevens); }, volgNu()});
        return;
    }
    verwijzing.zet(gegevens, naSchrijven());
}

// Held back in the same list as the stored documents, so that a write and a later delete of one
// document keep their order within a bundle.
void FirestoreBewaarplaats::verwijder(const QString& naam, const QString& id) const {
    const Documentverwijzing verwijzing = document(naam, id);
    if (m_bundel->open > 0) {
        m_bundel->bewerkingen.append(
            {[verwijzing](Schrijfbatch& batch) { batch.verwijder(verwijzing); }, volgNu()});
        return;
    }
    verwijzing.verwijder(naSchrijven());
}

// Bundles nest by counting: after two openings the first close brings the count from 2 to 1 and
// sends nothing, the second brings it to 0 and sends the whole.
void FirestoreBewaarplaats::beginBundel() {
    ++m_bundel->open;
}

void FirestoreBewaarplaats::sluitBundel() {
    // A close without an opening leaves the count at zero and sends nothing.
    if (m_bundel->open > 0 && --m_bundel->open == 0)
        verstuurBundel();
}

// Empties the list before sending, so that a held write cannot go out twice. The count is left
// alone, as the batch methods also call this in the middle of an open bundle; writes made after
// that are gathered anew.
void FirestoreBewaarplaats::verstuurBundel() const {
    const QList<Bundelstuk> bewerkingen = std::exchange(m_bundel->bewerkingen, {});
    // A bundle larger than one batch is cut in order and its batches are answered apart: one can
    // be refused while another is accepted. What has to succeed together must fit in one batch.
    for (const auto& stuk : inStukken(bewerkingen, Schrijfbatch::maximum)) {
        Schrijfbatch batch = databank().batch();
        QList<Schrijfvolg::Antwoord> gevolgd;
        for (const Bundelstuk& bewerking : stuk) {
            bewerking.bewerking(batch);
            if (bewerking.gevolgd)
                gevolgd.append(bewerking.gevolgd);
        }
        // A batch stands or falls whole: each write followed in it hears the batch's answer.
        batch.verstuur(naSchrijven(std::move(gevolgd)));
    }
}

// Turns the documents of an answer into records, in the answer's order and without the unreadable
// ones. With a memory, a document whose bytes are the same as last time gives its earlier record
// again, so a snapshot with one change decodes one document. Without a memory all of them are
// decoded.
template <typename T, typename Lezer>
QList<T> FirestoreBewaarplaats::decodeer(const QList<Documentmomentopname>& documenten, Lezer lezer,
                                         Gedecodeerd<T>* geheugen) const {
    // Each document stands alone and reading them is most of a large answer's work: many unknown ones
    // are read side by side, each straight from its bytes into its record.
    QList<qsizetype> bekend(documenten.size(), -1); // a place in the memory's records
    // The positions in the answer that have to be decoded, in rising order; the merge below
    // depends on that order.
    QList<qsizetype> onbekend;
    for (qsizetype i = 0; i < documenten.size(); ++i) {
        if (geheugen) {
            const auto plaats = geheugen->plaatsen.find(documenten.at(i).documentId());
            // The id alone is not enough: a changed document keeps its id, so the bytes are
            // compared too before the old record is reused.
            if (plaats != geheugen->plaatsen.end() && plaats->first == documenten.at(i).inhoud()) {
                // The database's copy of the bytes is kept, not a second one of the same.
                plaats->first = documenten.at(i).inhoud();
                bekend[i] = plaats->second;
                continue;
            }
        }
        onbekend.append(i);
    }
    // The same documents in the same order: the list handed on last is handed on again, shared, so
    // that a reader holding it sees at once that nothing changed.
    if (geheugen && onbekend.isEmpty() && documenten.size() == geheugen->records.size()) {
        // If A, B and C were remembered and now come as A, C, B, their old places read 0, 2, 1.
        // That is a change of order, so a new list is built, though nothing is decoded again.
        bool opZijnPlaats = true;
        for (qsizetype i = 0; i < documenten.size() && opZijnPlaats; ++i)
            opZijnPlaats = bekend.at(i) == i;
        if (opZijnPlaats)
            return geheugen->records;
    }
    // One document that cannot be read becomes an empty optional instead of ending the whole
    // answer. The function can run on pool threads, so it reads the documents and writes nothing
    // shared.
    const auto lees = [&documenten, lezer](qsizetype i) -> std::optional<T> {
        try {
            return Documentlezer::leesOpgeslagen(documenten.at(i).inhoud(), lezer, documenten.at(i).pad());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    QList<std::optional<T>> nieuw;
    // Decoding side by side has a cost of its own, so it starts at 256 documents. Both ways give
    // the results in the order of onbekend.
    if (onbekend.size() >= 256) {
        nieuw = QtConcurrent::blockingMapped<QList<std::optional<T>>>(onbekend, lees);
    } else {
        nieuw.reserve(onbekend.size());
        for (const qsizetype i : std::as_const(onbekend))
            nieuw.append(lees(i));
    }
    QStringList onleesbaar;
    QList<T> records;
    records.reserve(documenten.size());
    // Walks through the newly decoded records. It moves on at each unknown document, and as those
    // are met in the order they were listed in, each record lands with its own document.
    qsizetype n = 0;
    for (qsizetype i = 0; i < documenten.size(); ++i) {
        const Documentmomentopname& document = documenten.at(i);
        if (bekend.at(i) < 0) {
            std::optional<T>& record = nieuw[n++];
            if (!record) {
                // An unreadable document is also dropped from the memory. It therefore counts as
                // unknown in the next snapshot and is tried, and reported if it fails, again.
                onleesbaar.append(document.pad());
                if (geheugen)
                    geheugen->plaatsen.remove(document.documentId());
                continue;
            }
            records.append(std::move(*record));
        } else {
            // The place found at the start points into the list of last time, so that list must
            // stay untouched until this loop is done; it is replaced below. The places in the hash
            // are already being overwritten here, which is why they were copied into bekend first.
            records.append(geheugen->records.at(bekend.at(i)));
        }
        // Kept up to date in place; the snapshot's bytes are kept, as the database holds them anyway.
        if (geheugen)
            geheugen->plaatsen.insert(document.documentId(), {document.inhoud(), records.size() - 1});
    }
    if (geheugen) {
        geheugen->records = records;
        // Only documents gone from the answer are looked for.
        if (geheugen->plaatsen.size() > records.size()) {
            // Readable documents of this answer have one place each and unreadable ones were taken
            // out, so more places than records means that some belong to documents no longer in
            // the answer. Left in, they would point at records of others.
            QSet<QString> ids;
            ids.reserve(documenten.size());
            for (const Documentmomentopname& document : documenten)
                ids.insert(document.documentId());
            geheugen->plaatsen.removeIf([&ids](const auto& paar) { return !ids.contains(paar.key()); });
        }
    }
    // Captures the register and the paths by value, since this call has ended by the time the
    // report runs.
    if (!onleesbaar.isEmpty())
        later([melder = m_melder, onleesbaar] {
            if (melder)
                melder->noteerOnleesbaar(onleesbaar);
        });
    return records;
}

// Keeps what a large load decoded, so that a stream opened shortly after on the same query can
// start from it. The entries are found by collection path and filters, and the record type is
// stored because the memory itself is kept without one.
template <typename T>
void FirestoreBewaarplaats::bewaarGelezen(const Zoekvraag& vraag,
                                          std::shared_ptr<Gedecodeerd<T>> geheugen) const {
    // Without an application object no timer would clear the list, so nothing is kept.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QList<Gelezen>& lijst = *m_gelezen;
    // A newer load of the same query replaces the older one. At eight entries the one at the
    // front, added longest ago, makes room.
    lijst.removeIf([&vraag](const Gelezen& g) {
        return g.collectie == vraag.collectiepad() && g.filters == vraag.filters();
    });
    if (lijst.size() >= 8)
        lijst.removeFirst();
    lijst.append({vraag.collectiepad(), vraag.filters(), &typeid(T), std::move(geheugen)});
    // What no stream took in a moment would only hold memory.
    QTimer::singleShot(2000, app, [zwak = std::weak_ptr<QList<Gelezen>>(m_gelezen)] {
        if (const auto gelezen = zwak.lock())
            gelezen->clear();
    });
}

// Takes the memory out of the list, so one stream gets it and no two streams write into the same
// one. Gives null when nothing fits, and the stream then begins empty.
template <typename T>
std::shared_ptr<FirestoreBewaarplaats::Gedecodeerd<T>>
FirestoreBewaarplaats::neemGelezen(const Zoekvraag& vraag) const {
    QList<Gelezen>& lijst = *m_gelezen;
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const Gelezen& g = lijst.at(i);
        // The type is compared before the cast below, as a static pointer cast checks nothing
        // itself: a memory of another record type would be read as the wrong one.
        if (g.collectie == vraag.collectiepad() && g.filters == vraag.filters() && *g.soort == typeid(T)) {
            auto geheugen = std::static_pointer_cast<Gedecodeerd<T>>(lijst.takeAt(i).geheugen);
            return geheugen;
        }
    }
    return nullptr;
}

// Runs a query once and decodes its answer. The query and reader come in by value, so they stay
// valid while the database works.
template <typename T, typename Lezer>
QCoro::Task<QList<T>> FirestoreBewaarplaats::haal(Zoekvraag vraag, Bron bron, Lezer lezer) const {
    const FirestoreBewaarplaats zelf = *this; // the caller may let go of the repository meanwhile
    QCoro::Task<Zoekresultaat> resultaatTaak = vraag.haalOp(bron);
    const Zoekresultaat resultaat = co_await resultaatTaak;
    // A small answer is decoded without a memory: decoding it again for a stream costs little.
    // From 256 documents on, the memory is filled and left for the stream that follows the load.
    if (resultaat.documenten.size() < 256) {
        QList<T> records = zelf.decodeer<T>(resultaat.documenten, lezer);
        co_return records;
    }
    auto geheugen = std::make_shared<Gedecodeerd<T>>();
    geheugen->plaatsen.reserve(resultaat.documenten.size());
    // The list handed back and the one in the memory share their data, as QList copies on write; a
    // caller that changes its list gets a copy of its own and leaves the memory intact.
    QList<T> records = zelf.decodeer<T>(resultaat.documenten, lezer, geheugen.get());
    zelf.bewaarGelezen<T>(vraag, std::move(geheugen));
    co_return records;
}

// Opens a listener on a query and feeds its snapshots, decoded, into a stream. Ownership runs one
// way, from stream to holder to listener, so that dropping the stream ends it all.
template <typename T, typename Lezer>
Asyncstroom<QList<T>> FirestoreBewaarplaats::volg(const Zoekvraag& vraag, Lezer lezer, bool meldFout) const {
    auto houder = std::make_shared<Luisterhouder>();
    auto [stroom, bron] = maakStroom<QList<T>>(houder);
    // The callback gets a weak source: it is kept by the listener, which the stream keeps, so a
    // strong one would close a circle and the listener would not end.
    const typename Asyncstroom<QList<T>>::ZwakkeBron zwak(bron);
    // A large memory is let go of beside the main thread: freeing a school year of lessons takes
    // about as long as reading the next one.
    const auto weg = [](Gedecodeerd<T>* geheugen) {
        // Without an application object the memory is freed right here instead of on the pool; the
        // same goes for one with fewer than 256 places.
        QThreadPool* werkers = QCoreApplication::instance() ? QThreadPool::globalInstance() : nullptr;
        if (geheugen->plaatsen.size() >= 256 && werkers)
            werkers->start([geheugen] { delete geheugen; });
        else
            delete geheugen;
    };
    std::shared_ptr<Gedecodeerd<T>> geheugen;
    // What a load left behind is moved into a fresh object, because the one from neemGelezen has
    // the default deleter and this one needs weg. If the first snapshot equals the load, nothing
    // is decoded again.
    if (std::shared_ptr<Gedecodeerd<T>> gelezen = neemGelezen<T>(vraag))
        geheugen.reset(new Gedecodeerd<T>(std::move(*gelezen)), weg);
    else
        geheugen.reset(new Gedecodeerd<T>, weg);
    // The callback carries a copy of the repository and the stream's own memory, which goes from
    // one snapshot to the next and so must not be shared with another stream.
    houder->registratie = vraag.luister(
        [zelf = *this, zwak, lezer, meldFout, geheugen](const std::optional<Zoekresultaat>& resultaat,
                                                        const std::optional<Wolkfout>& fout) {
            if (resultaat) {
                zwak.geef(zelf.decodeer<T>(resultaat->documenten, lezer, geheugen.get()));
                return;
            }
            // An answer without a result ends the stream. The register hears of it when there is
            // an error and the stream was made to report; a reader that wants to go on has to open
            // a new stream.
            if (fout && meldFout && zelf.m_melder)
                zelf.m_melder->meld(*fout, Weigeringen::Soort::lezen);
            zwak.sluit();
        });
    // A snapshot taken before a write that the database has not delivered yet is not handed out:
    // the reader's side already shows that write.
    bron.zetAchterhaald([houder = std::weak_ptr<Luisterhouder>(houder)] {
        const std::shared_ptr<Luisterhouder> h = houder.lock();
        return h && h->registratie.heeftNieuwere();
    });
    return stroom;
}

// Plain reads.

QCoro::Task<QList<Academie>> FirestoreBewaarplaats::haalAcademies() {
    // m_bron decides between the standard source and the cache: a copy from uitCache answers this
    // and the next loads from the cache.
    return haal<Academie>(collectie(u"academies"_s), m_bron, &Academie::lees);
}

QCoro::Task<QList<Leerling>> FirestoreBewaarplaats::haalLeerlingen() {
    return haal<Leerling>(collectie(u"leerlingen"_s).waarGelijkAan(u"actief"_s, true), m_bron,
                          &Leerling::lees);
}

QCoro::Task<QList<Inschrijving>> FirestoreBewaarplaats::haalInschrijvingen() {
    // Stored school years are matched on startJaar as a number. The year is that of this
    // repository; another year takes a copy from voorSchooljaar.
    return haal<Inschrijving>(
        collectie(u"inschrijvingen"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar), m_bron,
        &Inschrijving::lees);
}

QCoro::Task<QList<Lesuur>> FirestoreBewaarplaats::haalLesuren() {
    return haal<Lesuur>(collectie(u"lesuren"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
                        m_bron, &Lesuur::lees);
}

QCoro::Task<QList<Les>> FirestoreBewaarplaats::haalLessen() {
    return haal<Les>(collectie(u"lessen"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar), m_bron,
                     &Les::lees);
}

QCoro::Task<QList<Activiteit>> FirestoreBewaarplaats::haalActiviteiten() {
    return haal<Activiteit>(
        collectie(u"activiteiten"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar), m_bron,
        &Activiteit::lees);
}

QCoro::Task<QList<RepertoireItem>> FirestoreBewaarplaats::haalRepertoire() {
    return haal<RepertoireItem>(
        collectie(u"repertoire"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar), m_bron,
        &RepertoireItem::lees);
}

QCoro::Task<QList<Leerling>> FirestoreBewaarplaats::haalLeerlingenOpStatus() {
    // Gets the pupils whose actief is false, the counterpart of haalLeerlingen. It names the
    // standard source itself, so a copy from uitCache does not limit it to the cache.
    return haal<Leerling>(collectie(u"leerlingen"_s).waarGelijkAan(u"actief"_s, false), Bron::standaard,
                          &Leerling::lees);
}

QCoro::Task<QList<Deellink>> FirestoreBewaarplaats::haalDeellinks(QString werkId) {
    // The collection is shared, so the query filters on the teacher as well as on the work. Here
    // the teacher id is a value to compare and no part of a path, so it needs no segment check.
    return haal<Deellink>(databank()
                              .collectie(u"deellinks"_s)
                              .waarGelijkAan(u"leerkrachtId"_s, m_leerkrachtId)
                              .waarGelijkAan(u"werkId"_s, werkId),
                          Bron::standaard, &Deellink::lees);
}

QCoro::Task<std::optional<Bibliotheekinstellingen>> FirestoreBewaarplaats::haalBibliotheekinstellingen() {
    const Documentverwijzing verwijzing = document(u"instellingen"_s, u"bibliotheek"_s);
    // Reference and source are taken before the wait, so that nothing of the repository is used
    // once the coroutine has been suspended.
    const Bron bron = m_bron;
    QCoro::Task<Documentmomentopname> opnameTaak = verwijzing.haalOp(bron);
    const Documentmomentopname opname = co_await opnameTaak;
    // A document that does not exist gives no settings. One that exists but cannot be read throws
    // to the caller, unlike in the stream of the same settings, where it counts as none.
    if (!opname.bestaat())
        co_return std::nullopt;
    std::optional<Bibliotheekinstellingen> instellingen =
        Documentlezer::leesOpgeslagen(opname.inhoud(), &Bibliotheekinstellingen::lees, opname.pad());
    co_return instellingen;
}

// Plain writes and deletes: they return once the client took them.

#define PALVARO_SCHRIJF(functie, Type, naam, collectienaam)                                                  \
    QCoro::Task<> FirestoreBewaarplaats::functie(Type naam) {                                                \
        zet(u"" collectienaam ""_s, naam.id, naam.naarDocument());                                           \
        co_return;                                                                                           \
    }
// The empty literals around collectienaam give the joined literal its prefix and its suffix, so
// that the tables below can use plain names. The bodies are coroutines: a bad id throws inside
// them and reaches the caller when the task is awaited, not at the call.
#define PALVARO_WIS(functie, collectienaam)                                                                  \
    QCoro::Task<> FirestoreBewaarplaats::functie(QString id) {                                               \
        verwijder(u"" collectienaam ""_s, id);                                                               \
        co_return;                                                                                           \
    }

// One line ties a function to its record type and collection. Type and collection must fit what
// the loads and streams read, because the compiler cannot see that a record goes to the wrong
// collection.
PALVARO_SCHRIJF(bewaarAcademie, Academie, academie, "academies")
PALVARO_SCHRIJF(bewaarLeerling, Leerling, leerling, "leerlingen")
PALVARO_SCHRIJF(bewaarInschrijving, Inschrijving, inschrijving, "inschrijvingen")
PALVARO_SCHRIJF(bewaarLesuur, Lesuur, lesuur, "lesuren")
PALVARO_SCHRIJF(bewaarLes, Les, les, "lessen")
PALVARO_SCHRIJF(bewaarActiviteit, Activiteit, activiteit, "activiteiten")
PALVARO_SCHRIJF(bewaarToonprogramma, Toonprogramma, programma, "toonprogrammas")
PALVARO_SCHRIJF(bewaarEigenagenda, Eigenagenda, agenda, "eigenagendas")
PALVARO_SCHRIJF(bewaarMateriaalstuk, Materiaalstuk, stuk, "materiaal")
PALVARO_SCHRIJF(bewaarMateriaalmap, Materiaalmap, map, "materiaalmappen")
PALVARO_SCHRIJF(bewaarJaarplansjabloon, Jaarplansjabloon, sjabloon, "jaarplansjablonen")
PALVARO_SCHRIJF(bewaarDoelaanpassing, Doelaanpassing, aanpassing, "leerplandoelen")
PALVARO_SCHRIJF(bewaarWerk, Werk, werk, "werken")
PALVARO_SCHRIJF(bewaarRepertoireItem, RepertoireItem, item, "repertoire")
PALVARO_WIS(verwijderLesuur, "lesuren")
PALVARO_WIS(verwijderLes, "lessen")
PALVARO_WIS(verwijderActiviteit, "activiteiten")
PALVARO_WIS(verwijderToonprogramma, "toonprogrammas")
PALVARO_WIS(verwijderEigenagenda, "eigenagendas")
PALVARO_WIS(verwijderMateriaalstuk, "materiaal")
PALVARO_WIS(verwijderMateriaalmap, "materiaalmappen")
PALVARO_WIS(verwijderJaarplansjabloon, "jaarplansjablonen")
PALVARO_WIS(verwijderDoelaanpassing, "leerplandoelen")
PALVARO_WIS(verwijderWerk, "werken")
PALVARO_WIS(verwijderOuderbericht, "ouderberichten")
PALVARO_WIS(verwijderRepertoireItem, "repertoire")

#undef PALVARO_SCHRIJF
#undef PALVARO_WIS

QCoro::Task<> FirestoreBewaarplaats::bewaarGebruik(Gebruik gebruik) {
    // Sent straight away, past an open bundle, and with the completion that just prints a refusal.
    // The document has a fixed id, so a newer count replaces the older one.
    document(u"gebruik"_s, u"cijfers"_s).zet(gebruik.naarDocument(), naSchrijvenZonderMelding());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::bewaarToestel(Toestel toestel) {
    // Like the usage figures, this does not wait for a bundle and a refusal stays out of the
    // register.
    document(u"toestellen"_s, toestel.id).zet(toestel.naarDocument(), naSchrijvenZonderMelding());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) {
    // Goes through zet, so these settings do wait in an open bundle.
    zet(u"instellingen"_s, u"bibliotheek"_s, instellingen.naarDocument());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::bewaarAgenda(Agenda agenda) {
    QCborArray academieIds;
    for (const QString& id : agenda.academieIds)
        academieIds.append(id);
    QCborMap gegevens;
    gegevens.insert(u"id"_s, agenda.id);
    gegevens.insert(u"naam"_s, agenda.naam);
    gegevens.insert(u"adres"_s, agenda.adres);
    gegevens.insert(u"academieIds"_s, academieIds);
    // This marker takes the single academieId out of the stored document while the list
    // academieIds is written. It works because the write is merged: other fields that are not
    // named here stay as they are.
    gegevens.insert(u"academieId"_s, Veldwaarde::verwijderVeld());
    document(u"agendas"_s, agenda.id).zetSamen(gegevens, naSchrijven());
    co_return;
}

// Adds to the stored counters instead of writing totals, so that two devices counting at the same
// time do not overwrite each other: with 1000 stored, 250 bytes make 1250 and inApp goes up by
// one. The month is the document's id, so a new month begins a new document and the text must be a
// valid path segment.
QCoro::Task<> FirestoreBewaarplaats::telVerkeer(qint64 bytes, QString maand) {
    QCborMap gegevens;
    gegevens.insert(u"maand"_s, maand);
    gegevens.insert(u"inApp"_s, Veldwaarde::verhoog(1));
    gegevens.insert(u"inAppBytes"_s, Veldwaarde::verhoog(bytes));
    document(u"verkeer"_s, maand).zetSamen(gegevens, naSchrijven());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::bewaarOuderportaalinstelling(Ouderportaalinstelling instelling) {
    QCborMap gegevens;
    // Saving the settings switches the portal on, whatever the record held;
    // volgOuderportaalinstelling keeps to the same rule.
    gegevens.insert(u"aan"_s, true);
    gegevens.insert(u"berichtPerMail"_s, instelling.berichtPerMail);
    gegevens.insert(u"partiturenDelen"_s, instelling.partiturenDelen);
    // Merged: the portal's side may keep keys of its own in this document.
    document(u"instellingen"_s, u"ouderportaal"_s).zetSamen(gegevens, naSchrijven());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::markeerOuderberichtGelezen(Ouderbericht bericht) {
    QCborMap velden;
    // Without a reading time an explicit null is written, which marks the message as unread again;
    // leaving the field out would keep the old time. An update touches the named field alone and
    // is refused when the message no longer exists, so a deleted message does not come back.
    velden.insert(u"gelezenOp"_s, bericht.gelezenOp ? tijdstempel(*bericht.gelezenOp) : QCborValue(nullptr));
    document(u"ouderberichten"_s, bericht.id).werkBij(velden, naSchrijven());
    co_return;
}

// Shared documents at the top level.

QCoro::Task<> FirestoreBewaarplaats::bewaarDeellink(Deellink link) {
    // The id comes from the record and becomes part of a path at the top level, hence the segment
    // check that the helper document does for a teacher's own collections.
    databank().collectie(u"deellinks"_s).document(segment(link.id)).zet(link.naarDocument(), naSchrijven());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::bewaarDeling(Deling deling) {
    // Replaces the whole share: fields that naarDocument leaves out are gone from the stored
    // document afterwards.
    databank()
        .collectie(u"delingen"_s)
        .document(segment(deling.id))
        .zet(deling.naarDocument(), naSchrijven());
    co_return;
}

QCoro::Task<> FirestoreBewaarplaats::verwijderDeling(Deling deling) {
    // Every reference first, so a bad id deletes nothing.
    const Documentverwijzing delingdocument =
        databank().collectie(u"delingen"_s).document(segment(deling.id));
    std::optional<Documentverwijzing> meelezer;
    // An absent receiver and an empty one are treated alike: such a share has no reader's record,
    // and an empty text would be no path segment either.
    if (const QString ontvanger = deling.ontvangerId.value_or(QString()); !ontvanger.isEmpty()) {
        const Documentverwijzing document =
            databank()
                .collectie(leerkrachten + u'/' + segment(deling.eigenaarId) + u"/meelezers"_s)
                .document(segment(ontvanger));
        // The record of the colleague reading along lies in the owner's tree, where only the owner
        // writes: the colleague ends the share alone, which ends the reading along as well, and the
        // owner's side removes the record once it sees the share gone (ruimMeelezersOp).
        if (deling.eigenaarId == m_leerkrachtId)
            meelezer = document;
    }
    // Together, so that a refusal leaves the share and its record as they were.
    Schrijfbatch batch = databank().batch();
    // The owner's batch holds two deletes, the colleague's one. A batch with the record included
    // would be refused as a whole for the colleague, and the share would stay.
    if (meelezer)
        batch.verwijder(*meelezer);
    batch.verwijder(delingdocument);
    QCoro::Task<std::optional<Wolkfout>> verwijderen = verstuurEnWacht(std::move(batch));
    // Waits for the server and throws its refusal, so a caller that gets past this call knows the
    // share is gone. The register is not told.
    if (const std::optional<Wolkfout> fout = co_await verwijderen)
        throw *fout;
}

QCoro::Task<> FirestoreBewaarplaats::ruimMeelezersOp() {
    // The records first, then the shares: a record that a redeem wrote before the first read has its
    // share in the second. Both from the server, which may know a share this copy does not yet.
    const Collectieverwijzing meelezers = collectie(u"meelezers"_s);
    QCoro::Task<Zoekresultaat> lezerstaak = meelezers.haalOp(Bron::server);
    const Zoekresultaat lezers = co_await lezerstaak;
    // Without records there is nothing to clean up, which saves the second read.
    if (lezers.documenten.isEmpty())
        co_return;
    QCoro::Task<Zoekresultaat> delingentaak = databank()
                                                  .collectie(u"delingen"_s)
                                                  .waarGelijkAan(u"eigenaarId"_s, segment(m_leerkrachtId))
                                                  .haalOp(Bron::server);
    const Zoekresultaat delingen = co_await delingentaak;
    // Gathers who still has a share. With records for A, B and C and shares for A and C, just the
    // record of B is deleted. Both reads come before the first delete, so a failed read removes
    // nothing.
    QSet<QString> ontvangers;
    for (const Documentmomentopname& d : delingen.documenten)
        if (const QCborValue ontvanger = d.waarde(u"ontvangerId"_s); ontvanger.isString())
            ontvangers.insert(ontvanger.toString());
    QList<Documentverwijzing> weg;
    for (const Documentmomentopname& d : lezers.documenten)
        if (!ontvangers.contains(d.documentId()))
            weg.append(meelezers.document(d.documentId()));
    // The batches go one by one and a refusal stops the rest. What was deleted before that stays
    // deleted; a next run looks at the records anew and picks up what is left.
    for (const QList<Documentverwijzing>& stuk : inStukken(weg, Schrijfbatch::maximum)) {
        Schrijfbatch batch = databank().batch();
        for (const Documentverwijzing& document : stuk)
            batch.verwijder(document);
        QCoro::Task<std::optional<Wolkfout>> verwijderen = verstuurEnWacht(std::move(batch));
        if (const std::optional<Wolkfout> fout = co_await verwijderen)
            throw *fout;
    }
}

// Updates two fields and leaves the others as stored, so that what was written into the request
// elsewhere is not overwritten with this copy. Without a time, overgenomenOp is set to null, which
// clears an earlier one.
QCoro::Task<> FirestoreBewaarplaats::werkLesmomentvraagBij(Lesmomentvraag vraag) {
    QCborMap velden;
    velden.insert(u"overgenomenOp"_s,
                  vraag.overgenomenOp ? tijdstempel(*vraag.overgenomenOp) : QCborValue(nullptr));
    velden.insert(u"ingetrokken"_s, vraag.ingetrokken);
    databank().collectie(u"lesmomentvragen"_s).document(segment(vraag.id)).werkBij(velden, naSchrijven());
    co_return;
}

// Streams.

Asyncstroom<QList<Activiteit>> FirestoreBewaarplaats::volgActiviteiten() {
    // The streams below pair a query with a record's reader. Where a load of the same query
    // exists, the filters must stay equal to it, or neemGelezen finds nothing and the first
    // snapshot is decoded in full.
    return volg<Activiteit>(
        collectie(u"activiteiten"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
        &Activiteit::lees);
}

Asyncstroom<QList<Toonprogramma>> FirestoreBewaarplaats::volgToonprogrammas() {
    return volg<Toonprogramma>(
        collectie(u"toonprogrammas"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
        &Toonprogramma::lees);
}

Asyncstroom<QList<Agenda>> FirestoreBewaarplaats::volgAgendas() {
    return volg<Agenda>(collectie(u"agendas"_s), &Agenda::lees);
}

Asyncstroom<QList<Eigenagenda>> FirestoreBewaarplaats::volgEigenagendas() {
    return volg<Eigenagenda>(collectie(u"eigenagendas"_s), &Eigenagenda::lees);
}

Asyncstroom<QList<Jaarplansjabloon>> FirestoreBewaarplaats::volgJaarplansjablonen() {
    return volg<Jaarplansjabloon>(collectie(u"jaarplansjablonen"_s), &Jaarplansjabloon::lees);
}

Asyncstroom<QList<Materiaalstuk>> FirestoreBewaarplaats::volgMateriaal() {
    return volg<Materiaalstuk>(collectie(u"materiaal"_s), &Materiaalstuk::lees);
}

Asyncstroom<QList<Materiaalmap>> FirestoreBewaarplaats::volgMateriaalmappen() {
    return volg<Materiaalmap>(collectie(u"materiaalmappen"_s), &Materiaalmap::lees);
}

Asyncstroom<QList<Doelaanpassing>> FirestoreBewaarplaats::volgDoelaanpassingen() {
    return volg<Doelaanpassing>(collectie(u"leerplandoelen"_s), &Doelaanpassing::lees);
}

Asyncstroom<QList<Werk>> FirestoreBewaarplaats::volgWerken() {
    // The last argument is false: a failed read closes this stream without a word to the register.
    return volg<Werk>(collectie(u"werken"_s), &Werk::lees, false);
}

Asyncstroom<QList<Les>> FirestoreBewaarplaats::volgLessen() {
    return volg<Les>(collectie(u"lessen"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
                     &Les::lees);
}

Asyncstroom<QList<Academie>> FirestoreBewaarplaats::volgAcademies() {
    return volg<Academie>(collectie(u"academies"_s), &Academie::lees);
}

Asyncstroom<QList<Leerling>> FirestoreBewaarplaats::volgLeerlingen() {
    return volg<Leerling>(collectie(u"leerlingen"_s).waarGelijkAan(u"actief"_s, true), &Leerling::lees);
}

Asyncstroom<QList<Inschrijving>> FirestoreBewaarplaats::volgInschrijvingen() {
    return volg<Inschrijving>(
        collectie(u"inschrijvingen"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
        &Inschrijving::lees);
}

Asyncstroom<QList<Lesuur>> FirestoreBewaarplaats::volgLesuren() {
    return volg<Lesuur>(collectie(u"lesuren"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
                        &Lesuur::lees);
}

Asyncstroom<QList<RepertoireItem>> FirestoreBewaarplaats::volgRepertoire() {
    return volg<RepertoireItem>(
        collectie(u"repertoire"_s).waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
        &RepertoireItem::lees);
}

Asyncstroom<QList<Lesmomentvraag>> FirestoreBewaarplaats::volgLesmomentvragen() {
    return volg<Lesmomentvraag>(databank()
                                    .collectie(u"lesmomentvragen"_s)
                                    .waarGelijkAan(u"leerkrachtId"_s, m_leerkrachtId)
                                    .waarGelijkAan(u"schooljaar"_s, m_schooljaar.startJaar),
                                &Lesmomentvraag::lees);
}

Asyncstroom<QList<Werk>> FirestoreBewaarplaats::volgWerkenVan(QString eigenaarId) {
    // A stream never throws: an owner id that is no path segment gives a stream that has ended.
    try {
        // The works of another teacher, so the path is built from the given owner and not from
        // m_leerkrachtId.
        const QString pad = leerkrachten + u'/' + segment(eigenaarId) + u"/werken"_s;
        // Asks for works whose prive is stored as false; an equality filter does not match
        // documents that lack the field. A read refused later closes the stream unreported, while
        // a bad id, caught below, is reported.
        return volg<Werk>(databank().collectie(pad).waarGelijkAan(u"prive"_s, false), &Werk::lees, false);
    } catch (const Wolkfout& fout) {
        if (m_melder)
            m_melder->meld(fout, Weigeringen::Soort::lezen);
        return Asyncstroom<QList<Werk>>::leeg();
    }
}

Asyncstroom<QList<Deling>> FirestoreBewaarplaats::volgDelingen(bool alsEigenaar) {
    // One collection seen from two sides: as owner the shares this teacher gave, otherwise those
    // received. Both filter on the same teacher id.
    return volg<Deling>(databank()
                            .collectie(u"delingen"_s)
                            .waarGelijkAan(alsEigenaar ? u"eigenaarId"_s : u"ontvangerId"_s, m_leerkrachtId),
                        &Deling::lees);
}

Asyncstroom<QList<Ouderkeuze>> FirestoreBewaarplaats::volgOuderkeuzes() {
    return volg<Ouderkeuze>(collectie(u"ouderkeuzes"_s), &Ouderkeuze::lees);
}

Asyncstroom<QList<Ouderbericht>> FirestoreBewaarplaats::volgOuderberichten() {
    // The window is fixed when the stream is made; only a new stream moves it.
    const QDateTime grens = Klok::systeem().nu().addSecs(-8'640'000);
    return volg<Ouderbericht>(collectie(u"ouderberichten"_s).waarGroterDan(u"op"_s, tijdstempel(grens)),
                              &Ouderbericht::lees);
}

// The counterpart of volg for one document, with the same chain of stream, holder and listener. It
// keeps no memory, so the document is read again at each snapshot. The reader gets the snapshot
// itself, also when the document does not exist, and has to deal with that case.
template <typename T, typename Lezer>
Asyncstroom<T> FirestoreBewaarplaats::volgDocument(const Documentverwijzing& verwijzing, Lezer lezer) const {
    auto houder = std::make_shared<Luisterhouder>();
    auto [stroom, bron] = maakStroom<T>(houder);
    const typename Asyncstroom<T>::ZwakkeBron zwak(bron);
    houder->registratie =
        verwijzing.luister([zwak, lezer, melder = m_melder](const std::optional<Documentmomentopname>& opname,
                                                            const std::optional<Wolkfout>& fout) {
            // Without a snapshot the stream ends, after a report if there was an error.
            if (!opname) {
                if (fout && melder)
                    melder->meld(*fout, Weigeringen::Soort::lezen);
                zwak.sluit();
                return;
            }
            zwak.geef(lezer(*opname));
        });
    return stroom;
}

Asyncstroom<std::optional<Bibliotheekinstellingen>> FirestoreBewaarplaats::volgBibliotheekinstellingen() {
    return volgDocument<std::optional<Bibliotheekinstellingen>>(
        document(u"instellingen"_s, u"bibliotheek"_s), [](const Documentmomentopname& opname) {
            // Stays empty for a missing document as well as for an unreadable one, so a reader of
            // the stream cannot tell the two apart.
            std::optional<Bibliotheekinstellingen> instellingen;
            if (opname.bestaat()) {
                try {
                    instellingen = Documentlezer::leesOpgeslagen(
                        opname.inhoud(), &Bibliotheekinstellingen::lees, opname.pad());
                } catch (const std::exception&) {
                    // unreadable settings count as none
                }
            }
            return instellingen;
        });
}

Asyncstroom<Ouderportaalinstelling> FirestoreBewaarplaats::volgOuderportaalinstelling() {
    const Documentverwijzing verwijzing = document(u"instellingen"_s, u"ouderportaal"_s);
    // The portal is on once it has settings: a stored "aan" false is put right, once per stream, so a
    // refused correction cannot send itself again with every snapshot.
    auto rechtgezet = std::make_shared<bool>(false);
    return volgDocument<Ouderportaalinstelling>(
        verwijzing, [verwijzing, rechtgezet](const Documentmomentopname& opname) {
            const QCborValue aan = opname.waarde(u"aan"_s);
            // Just a stored false is put right. A missing field, as in a document that does not
            // exist, is not false, so no settings are made for a teacher who has none. The flag is
            // set before the write, because that write can itself bring a new snapshot here.
            if (aan.isFalse() && !*rechtgezet) {
                *rechtgezet = true;
                QCborMap velden;
                velden.insert(u"aan"_s, true);
                verwijzing.werkBij(velden);
            }
            const QCborValue perMail = opname.waarde(u"berichtPerMail"_s);
            const QCborValue delen = opname.waarde(u"partiturenDelen"_s);
            Ouderportaalinstelling instelling;
            // Absent or wrongly typed values fall back on defaults: mail for messages is on,
            // sharing scores is off. An empty document thus gives a usable record.
            instelling.berichtPerMail = perMail.isBool() ? perMail.toBool() : true;
            instelling.partiturenDelen = delen.isBool() ? delen.toBool() : false;
            return instelling;
        });
}

// Counts.

QCoro::Task<QMap<Schooljaar, qint64>> FirestoreBewaarplaats::telInschrijvingen(Schooljaar eerste,
                                                                               Schooljaar laatste) {
    QMap<Schooljaar, qint64> aantallen;
    // A range that ends before it begins gives an empty map without asking anything.
    if (laatste.startJaar < eerste.startJaar)
        co_return aantallen;
    const Collectieverwijzing inschrijvingen = collectie(u"inschrijvingen"_s);
    // All counts are asked at once; each is taken as it comes.
    std::vector<std::pair<qint64, QCoro::Task<qint64>>> tellingen;
    // Both ends count: 2022 up to and including 2024 starts three counts. The tasks start running
    // when they are made, so the server works on them side by side.
    for (qint64 jaar = eerste.startJaar; jaar <= laatste.startJaar; ++jaar)
        tellingen.emplace_back(jaar, inschrijvingen.waarGelijkAan(u"schooljaar"_s, jaar).tel());
    std::exception_ptr eersteFout;
    for (auto& [jaar, telling] : tellingen) {
        co_await wachtOp(telling, eersteFout, [&aantallen, jaar = jaar](qint64 aantal) {
            // Years without enrolments are left out, so a missing key means zero.
            if (aantal > 0) {
                Schooljaar schooljaar;
                schooljaar.startJaar = jaar;
                aantallen.insert(schooljaar, aantal);
            }
        });
    }
    // Thrown after the last task has been awaited, so that no count is still running when the list
    // of tasks goes.
    if (eersteFout)
        std::rethrow_exception(eersteFout);
    co_return aantallen;
}

QCoro::Task<qint64> FirestoreBewaarplaats::telLeerlingen() {
    // Counts the pupils whose actief is false, with the same filter as haalLeerlingenOpStatus. The
    // database counts, so no documents are fetched for it.
    const Zoekvraag vraag = collectie(u"leerlingen"_s).waarGelijkAan(u"actief"_s, false);
    QCoro::Task<qint64> aantalTaak = vraag.tel();
    const qint64 aantal = co_await aantalTaak;
    co_return aantal;
}

// Multi-query reads.

QCoro::Task<Geschiedenis> FirestoreBewaarplaats::haalGeschiedenis(QString leerlingId) {
    // A copy, because several waits follow and the caller may drop the repository during one of
    // them.
    const FirestoreBewaarplaats zelf = *this;
    Geschiedenis geschiedenis;
    // Filters on the pupil and not on a school year, so the history spans all the years this pupil
    // was enrolled.
    const Zoekvraag vraag = zelf.collectie(u"inschrijvingen"_s).waarGelijkAan(u"leerlingId"_s, leerlingId);
    QCoro::Task<Zoekresultaat> gevondenTaak = vraag.haalOp();
    const Zoekresultaat gevonden = co_await gevondenTaak;
    geschiedenis.inschrijvingen = zelf.decodeer<Inschrijving>(gevonden.documenten, &Inschrijving::lees);
    QStringList ids;
    for (const Inschrijving& inschrijving : std::as_const(geschiedenis.inschrijvingen))
        ids.append(inschrijving.id);
    // Lessons and repertoire refer to the enrolment and not to the pupil, so they are looked up by
    // the ids just found. The pieces are as large as one query allows, so documentenIn makes a
    // single query for each. A pupil without enrolments ends with empty lists.
    for (const QStringList& stuk : inStukken(ids, Zoekvraag::maximumIn)) {
        QCoro::Task<QList<Documentmomentopname>> lessen =
            documentenIn(zelf.collectie(u"lessen"_s), u"inschrijvingId"_s, stuk);
        geschiedenis.lessen.append(zelf.decodeer<Les>(co_await lessen, &Les::lees));
        QCoro::Task<QList<Documentmomentopname>> repertoire =
            documentenIn(zelf.collectie(u"repertoire"_s), u"inschrijvingId"_s, stuk);
        geschiedenis.repertoire.append(
            zelf.decodeer<RepertoireItem>(co_await repertoire, &RepertoireItem::lees));
    }
    co_return geschiedenis;
}

QCoro::Task<Geschiedenis> FirestoreBewaarplaats::haalJaargegevens(Schooljaar jaar, bool alleJaren) {
    const FirestoreBewaarplaats zelf = *this;
    // With alleJaren the filter falls away and the given year is not looked at.
    const auto vraag = [&](const QString& naam) -> Zoekvraag {
        const Collectieverwijzing c = zelf.collectie(naam);
        return alleJaren ? Zoekvraag(c) : c.waarGelijkAan(u"schooljaar"_s, jaar.startJaar);
    };
    // The four reads overlap; they are taken in the order enrolments, lessons, repertoire, hours.
    const Zoekvraag a = vraag(u"inschrijvingen"_s);
    const Zoekvraag b = vraag(u"lesuren"_s);
    const Zoekvraag c = vraag(u"lessen"_s);
    const Zoekvraag d = vraag(u"repertoire"_s);
    // A QCoro task starts at the call, so the four queries are under way together and the whole
    // takes about as long as the slowest.
    QCoro::Task<Zoekresultaat> leesA = a.haalOp();
    QCoro::Task<Zoekresultaat> leesB = b.haalOp();
    QCoro::Task<Zoekresultaat> leesC = c.haalOp();
    QCoro::Task<Zoekresultaat> leesD = d.haalOp();
    Geschiedenis uit;
    std::exception_ptr fout;
    // A failed read ends the whole.
    const auto neem = [&zelf, &fout]<typename T, typename Lezer>(QCoro::Task<Zoekresultaat>& lezing,
                                                                 QList<T>& records, Lezer lezer) {
        return wachtOp(lezing, fout, [&zelf, &records, lezer](const Zoekresultaat& r) {
            records = zelf.decodeer<T>(r.documenten, lezer);
        });
    };
    co_await neem(leesA, uit.inschrijvingen, &Inschrijving::lees);
    co_await neem(leesC, uit.lessen, &Les::lees);
    co_await neem(leesD, uit.repertoire, &RepertoireItem::lees);
    co_await neem(leesB, uit.lesuren, &Lesuur::lees);
    // Reached after all four reads have ended; what was already decoded is dropped and the first
    // error goes to the caller.
    if (fout)
        std::rethrow_exception(fout);
    co_return uit;
}

// Cascading deletes and batched writes.

void FirestoreBewaarplaats::verwijderInBatches(const QList<Documentverwijzing>& documenten,
                                               qsizetype per) const {
    // If a held write went out after these deletes, it could bring back a document that was just
    // deleted.
    verstuurBundel(); // what was held back was asked for first
    // The piece size must lie between one and what a batch can hold. The batches are sent without
    // waiting for an answer and stand apart: when one is refused the others can still be carried
    // out, and the refusal reaches the register through its own completion.
    for (const QList<Documentverwijzing>& run : inStukken(documenten, per)) {
        Schrijfbatch batch = databank().batch();
        for (const Documentverwijzing& document : run)
            batch.verwijder(document);
        batch.verstuur(naSchrijven());
    }
}

void FirestoreBewaarplaats::schrijfInBatches(
    const QList<std::function<void(Schrijfbatch&)>>& bewerkingen) const {
    verstuurBundel(); // what was held back was asked for first
    // Batches made before an operation throws have already been sent, so the exception does not
    // mean that nothing was written.
    for (const auto& stuk : inStukken(bewerkingen, Schrijfbatch::maximum)) {
        Schrijfbatch batch = databank().batch();
        for (const auto& bewerking : stuk)
            bewerking(batch); // a failure leaves this batch unsent
        batch.verstuur(naSchrijven());
    }
}

// Finds the documents of one of the teacher's collections by a single field and gives their
// references, not their contents, as the deletes need no more. The repository is not used after
// the wait.
QCoro::Task<QList<Documentverwijzing>> FirestoreBewaarplaats::gevonden(QString naam, QString veld,
                                                                       QCborValue waarde) const {
    const Collectieverwijzing verzameling = collectie(naam);
    const Zoekvraag vraag = verzameling.waarGelijkAan(veld, waarde);
    QCoro::Task<Zoekresultaat> resultaatTaak = vraag.haalOp();
    const Zoekresultaat resultaat = co_await resultaatTaak;
    co_return verwijzingen(verzameling, resultaat.documenten);
}

QCoro::Task<QList<Documentverwijzing>>
FirestoreBewaarplaats::verzamelLeerlingdocumenten(QStringList leerlingIds) const {
    const FirestoreBewaarplaats zelf = *this;
    QList<Documentverwijzing> lijst;
    // The pupils are listed by id without a query, so they are in the list even when nothing else
    // is found for them.
    for (const QString& id : std::as_const(leerlingIds))
        lijst.append(zelf.document(u"leerlingen"_s, id));
    const Collectieverwijzing inschrijvingen = zelf.collectie(u"inschrijvingen"_s);
    QCoro::Task<QList<Documentmomentopname>> inschrijvingTaak =
        documentenIn(inschrijvingen, u"leerlingId"_s, leerlingIds);
    const QList<Documentmomentopname> gevonden = co_await inschrijvingTaak;
    lijst.append(verwijzingen(inschrijvingen, gevonden));
    QStringList inschrijvingIds;
    // The ids of the enrolments lead on to the lessons and repertoire, which carry no reference to
    // the pupil in these queries.
    for (const Documentmomentopname& document : gevonden)
        inschrijvingIds.append(document.documentId());
    const Collectieverwijzing lessen = zelf.collectie(u"lessen"_s);
    const Collectieverwijzing repertoire = zelf.collectie(u"repertoire"_s);
    // Per group of enrolments, its lessons and then its repertoire.
    for (const QStringList& stuk : inStukken(inschrijvingIds, Zoekvraag::maximumIn)) {
        QCoro::Task<QList<Documentmomentopname>> lesTaak = documentenIn(lessen, u"inschrijvingId"_s, stuk);
        lijst.append(verwijzingen(lessen, co_await lesTaak));
        QCoro::Task<QList<Documentmomentopname>> repertoireTaak =
            documentenIn(repertoire, u"inschrijvingId"_s, stuk);
        lijst.append(verwijzingen(repertoire, co_await repertoireTaak));
    }
    co_return lijst;
}

// Gathers everything by query first and sends the deletes at the end, so a read that fails leaves
// the academy untouched. A new collection that refers to an academy has to be added here.
QCoro::Task<> FirestoreBewaarplaats::verwijderAcademie(QString id) {
    const FirestoreBewaarplaats zelf = *this;
    // Built before the first read, so that a bad id stops the work at once.
    const Documentverwijzing academie = zelf.document(u"academies"_s, id);
    QCoro::Task<QList<Documentverwijzing>> taak1 = zelf.gevonden(u"leerlingen"_s, u"academieId"_s, id);
    const QList<Documentverwijzing> leerlingen = co_await taak1;
    QStringList leerlingIds;
    for (const Documentverwijzing& leerling : leerlingen)
        leerlingIds.append(leerling.documentId());
    QCoro::Task<QList<Documentverwijzing>> taak2 = zelf.verzamelLeerlingdocumenten(leerlingIds);
    QList<Documentverwijzing> lijst = co_await taak2;
    QCoro::Task<QList<Documentverwijzing>> taak3 = zelf.gevonden(u"lesuren"_s, u"academieId"_s, id);
    const QList<Documentverwijzing> lesuren = co_await taak3;
    lijst.append(lesuren);
    // The group lessons of those hours are filed under the hour's group key.
    QStringList groepen;
    // These lessons belong to an hour and to no single enrolment, so the search by pupil above
    // does not find them.
    for (const Documentverwijzing& lesuur : lesuren)
        groepen.append(Les::groepsinschrijvingId(lesuur.documentId()));
    const Collectieverwijzing lessen = zelf.collectie(u"lessen"_s);
    QCoro::Task<QList<Documentmomentopname>> groepslessen =
        documentenIn(lessen, u"inschrijvingId"_s, groepen);
    lijst.append(verwijzingen(lessen, co_await groepslessen));
    QCoro::Task<QList<Documentverwijzing>> leerplannen = zelf.gevonden(u"leerplannen"_s, u"academieId"_s, id);
    lijst.append(co_await leerplannen);
    QCoro::Task<QList<Documentverwijzing>> activiteiten =
        zelf.gevonden(u"activiteiten"_s, u"academieId"_s, id);
    lijst.append(co_await activiteiten);
    zelf.verwijderInBatches(lijst, Schrijfbatch::maximum);
    // The academy itself goes last, in a write of its own: a stop before this point leaves it in
    // view, and the delete can be asked for again.
    academie.verwijder(zelf.naSchrijven());
}

QCoro::Task<> FirestoreBewaarplaats::verwijderLeerlingen(QString leerlingId) {
    const FirestoreBewaarplaats zelf = *this;
    // A list of one pupil, through the same gathering as for a whole academy, so that both deletes
    // take the same documents.
    QCoro::Task<QList<Documentverwijzing>> taak4 = zelf.verzamelLeerlingdocumenten({leerlingId});
    const QList<Documentverwijzing> lijst = co_await taak4;
    zelf.verwijderInBatches(lijst, Schrijfbatch::maximum);
}

QCoro::Task<> FirestoreBewaarplaats::verwijderInschrijving(QString id) {
    const FirestoreBewaarplaats zelf = *this;
    const Documentverwijzing inschrijving = zelf.document(u"inschrijvingen"_s, id);
    QCoro::Task<QList<Documentverwijzing>> taak5 = zelf.gevonden(u"lessen"_s, u"inschrijvingId"_s, id);
    QList<Documentverwijzing> lijst = co_await taak5;
    // Appended after its lessons: when there are more of them than one batch holds, the enrolment
    // goes in the last batch.
    lijst.append(inschrijving);
    zelf.verwijderInBatches(lijst, Schrijfbatch::maximum);
}

QCoro::Task<> FirestoreBewaarplaats::verwijderAgenda(QString id) {
    const FirestoreBewaarplaats zelf = *this;
    const Documentverwijzing agenda = zelf.document(u"agendas"_s, id);
    // Activities taken from a calendar carry its id in bron; others do not match and stay.
    QCoro::Task<QList<Documentverwijzing>> taak6 = zelf.gevonden(u"activiteiten"_s, u"bron"_s, id);
    const QList<Documentverwijzing> activiteiten = co_await taak6;
    // Takes agendabatch as its piece size where the other deletes use the largest batch. The
    // calendar itself is deleted after its activities.
    zelf.verwijderInBatches(activiteiten, agendabatch);
    agenda.verwijder(zelf.naSchrijven());
}

QCoro::Task<> FirestoreBewaarplaats::wisSchooljaar(Schooljaar jaar) {
    const FirestoreBewaarplaats zelf = *this;
    QList<Documentverwijzing> lijst;
    for (const QString& naam :
         {u"inschrijvingen"_s, u"lesuren"_s, u"lessen"_s, u"repertoire"_s, u"activiteiten"_s}) {
        // The reads go one after another and the deletes follow the last of them, so an error on
        // the way clears nothing. The year comes from the argument and not from m_schooljaar.
        QCoro::Task<QList<Documentverwijzing>> taak7 = zelf.gevonden(naam, u"schooljaar"_s, jaar.startJaar);
        const QList<Documentverwijzing> gevonden = co_await taak7;
        lijst.append(gevonden);
    }
    zelf.verwijderInBatches(lijst, Schrijfbatch::maximum);
}

// Sends runs of writes in order and calls naRun after each. Deliveries to listeners are held until
// the end, so that a large import does not bring a snapshot for each batch.
QCoro::Task<> FirestoreBewaarplaats::schrijfRuns(QList<QList<std::function<void(Schrijfbatch&)>>> runs,
                                                 std::function<void(qsizetype)> naRun) const {
    verstuurBundel(); // what was held back was asked for first
    // Watched through a QPointer, since the database can be destroyed while this coroutine waits.
    const QPointer<Documentdatabank> db(&databank());
    db->houdAfleveringenVast();
    // Lets the deliveries go on each way out, an exception included; otherwise the listeners would
    // stay silent after a failed import.
    const auto laatGaan = qScopeGuard([db] {
        if (db)
            db->laatAfleveringenGaan();
    });
    // Decides what an ended run means. When the database confirms at once, each batch is awaited
    // and a refusal throws, so no later run is sent. Otherwise the batches are handed over without
    // waiting, refusals come through the completion, and naRun says that the client has the run,
    // not the server.
    const bool wachten = db->bevestigtMeteen();
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QList<std::function<void(Schrijfbatch&)>>& run = runs.at(r);
        // The run is cut where it stands: its operations are not copied into pieces.
        for (qsizetype begin = 0; begin < run.size(); begin += Schrijfbatch::maximum) {
            if (!db)
                throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
            Schrijfbatch batch = db->batch();
            for (qsizetype i = begin; i < std::min(run.size(), begin + Schrijfbatch::maximum); ++i)
                run.at(i)(batch); // a failure leaves this batch unsent
            if (!wachten) {
                batch.verstuur(naSchrijven());
                continue;
            }
            QCoro::Task<std::optional<Wolkfout>> antwoord = verstuurEnWacht(std::move(batch));
            if (const std::optional<Wolkfout> fout = co_await antwoord)
                throw *fout;
        }
        if (naRun)
            naRun(r);
    }
}

QCoro::Task<> FirestoreBewaarplaats::bewaarWerken(QList<Werk> werken, Voortgang voortgang) {
    const FirestoreBewaarplaats zelf = *this;
    using Bewerking = std::function<void(Schrijfbatch&)>;
    QList<QList<Bewerking>> runs;
    // A run is at most one batch here, so progress moves on per batch: 1200 works with a maximum
    // of 500 report 500, 1000 and 1200. An empty list makes no run and reports nothing.
    for (const QList<Werk>& stuk : inStukken(werken, Schrijfbatch::maximum)) {
        QList<Bewerking> run;
        run.reserve(stuk.size());
        for (const Werk& werk : stuk)
            run.append([&zelf, werk](Schrijfbatch& batch) {
                batch.zet(zelf.document(u"werken"_s, werk.id), werk.naarDocument());
            });
        runs.append(std::move(run));
    }
    qsizetype klaar = 0;
    QCoro::Task<> schrijven = zelf.schrijfRuns(runs, [&](qsizetype r) {
        klaar += runs.at(r).size();
        if (voortgang)
            voortgang(klaar, werken.size());
    });
    co_await std::move(schrijven);
}

QCoro::Task<> FirestoreBewaarplaats::bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                                      QList<Inschrijving> inschrijvingen,
                                                                      Voortgang voortgang) {
    const FirestoreBewaarplaats zelf = *this;
    using Bewerking = std::function<void(Schrijfbatch&)>;
    // Makes a write that is carried out when its batch is filled; name, id and data are copied
    // into it, because the loops that call this have moved on by then.
    const auto schrijf = [&zelf](const QString& naam, const QString& id,
                                 const QCborMap& gegevens) -> Bewerking {
        return [&zelf, naam, id, gegevens](Schrijfbatch& batch) {
            batch.zet(zelf.document(naam, id), gegevens);
        };
    };
    // A pupil with its enrolments, in the given order; an enrolment of no given pupil alone, after them.
    struct Groep {
        QList<Bewerking> bewerkingen;
        QStringList leerlingIds;
        QStringList inschrijvingIds;
    };
    // Positions instead of copies, because the encoded documents below are found by the same
    // positions.
    QHash<QString, QList<qsizetype>> perLeerling;
    for (qsizetype i = 0; i < inschrijvingen.size(); ++i)
        perLeerling[inschrijvingen.at(i).leerlingId].append(i);
    const QList<QCborMap> leerlingdocumenten = alsDocumenten(leerlingen);
    const QList<QCborMap> inschrijvingdocumenten = alsDocumenten(inschrijvingen);
    QList<Groep> groepen;
    groepen.reserve(leerlingen.size());
    QSet<QString> leerlingIds;
    for (qsizetype l = 0; l < leerlingen.size(); ++l) {
        const Leerling& leerling = leerlingen.at(l);
        leerlingIds.insert(leerling.id);
        Groep groep{{schrijf(u"leerlingen"_s, leerling.id, leerlingdocumenten.at(l))}, {leerling.id}, {}};
        // A pupil without enrolments gives an empty list here and makes a group of one write.
        for (const qsizetype i : perLeerling.value(leerling.id)) {
            const Inschrijving& inschrijving = inschrijvingen.at(i);
            groep.bewerkingen.append(
                schrijf(u"inschrijvingen"_s, inschrijving.id, inschrijvingdocumenten.at(i)));
            groep.inschrijvingIds.append(inschrijving.id);
        }
        groepen.append(std::move(groep));
    }
    // The enrolments whose pupil is not in the given list, for instance because that pupil is
    // already stored, would otherwise be skipped.
    for (qsizetype i = 0; i < inschrijvingen.size(); ++i)
        if (!leerlingIds.contains(inschrijvingen.at(i).leerlingId))
            groepen.append(
                {{schrijf(u"inschrijvingen"_s, inschrijvingen.at(i).id, inschrijvingdocumenten.at(i))},
                 {},
                 {inschrijvingen.at(i).id}});
    // As many whole groups to a run as one batch holds, so that a pupil and its enrolments are stored
    // together; a group larger than a batch makes a run of its own.
    QList<QList<Bewerking>> runs;
    QList<QList<qsizetype>> groepenPerRun;
    for (qsizetype g = 0; g < groepen.size(); ++g) {
        // With a maximum of 500 and 498 writes in the run, a group of three would make 501, so it
        // opens a new run. The run keeps two spare places, as a group is not split to fill it.
        if (runs.isEmpty() || runs.last().size() + groepen.at(g).bewerkingen.size() > Schrijfbatch::maximum) {
            runs.append(QList<Bewerking>());
            groepenPerRun.append(QList<qsizetype>());
        }
        // Moved: from here on a group only names what it holds.
        runs.last().append(std::move(groepen[g].bewerkingen));
        // Keeps runs and groups in step: position r here names the groups in run r, which is how
        // the ids are found once that run is done.
        groepenPerRun.last().append(g);
    }
    // Runs go one after another: when one fails, the ones before it are written and the caller is
    // told which.
    QStringList geschrevenLeerlingen;
    QStringList geschrevenInschrijvingen;
    // Progress counts records, pupils and enrolments together, so it ends at this total when all
    // runs have gone through.
    const qsizetype totaal = leerlingen.size() + inschrijvingen.size();
    std::exception_ptr fout;
    try {
        // Called once a whole run has gone through, so the ids noted are those of complete groups.
        QCoro::Task<> schrijven = zelf.schrijfRuns(runs, [&](qsizetype r) {
            for (const qsizetype g : groepenPerRun.at(r)) {
                geschrevenLeerlingen.append(groepen.at(g).leerlingIds);
                geschrevenInschrijvingen.append(groepen.at(g).inschrijvingIds);
            }
            if (voortgang)
                voortgang(geschrevenLeerlingen.size() + geschrevenInschrijvingen.size(), totaal);
        });
        co_await std::move(schrijven);
    } catch (...) {
        // Kept and handled after the block, where the lists show how far the writing came.
        fout = std::current_exception();
    }
    if (!fout)
        co_return;
    // Nothing went through, so the caller gets the original error, as with a write that failed as
    // a whole.
    if (geschrevenLeerlingen.isEmpty() && geschrevenInschrijvingen.isEmpty())
        std::rethrow_exception(fout);
    // Names the pupils and enrolments that were written, so that the caller can repeat the rest,
    // with the cause as text.
    throw Deelsbewaard(geschrevenLeerlingen, geschrevenInschrijvingen, Administratie::beschrijving(fout));
}

// Copies.

std::shared_ptr<Bewaarplaats> FirestoreBewaarplaats::voorSchooljaar(Schooljaar jaar) const {
    // A copy that differs in the year alone; database source, register and the memory of recent
    // loads are the same ones as here.
    auto kopie = std::make_shared<FirestoreBewaarplaats>(*this);
    kopie->m_schooljaar = jaar;
    // A follow-up belongs to the action that installed it on this object. Left in the copy, it
    // would also count the copy's writes, which are not part of that action.
    kopie->m_volg.reset();
    return kopie;
}

std::shared_ptr<Bewaarplaats> FirestoreBewaarplaats::uitCache() const {
    auto kopie = std::make_shared<FirestoreBewaarplaats>(*this);
    // Applies to the reads that pass m_bron on; those that name a source themselves, and the
    // streams, work as before. Writes are unaffected as well.
    kopie->m_bron = Bron::cache;
    kopie->m_volg.reset();
    return kopie;
}
