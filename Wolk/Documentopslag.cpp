#include "Wolk/Documentopslag.h"

#include "Wolk/Cborinhoud.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Sqlitestap.h"
#include "Wolk/Wolkfout.h"
#include "Wolk/Zoeksql.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <chrono>
#include <limits>
#include <utility>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace Sqlitestap;

namespace {

const char* const schemaSql = R"(
CREATE TABLE IF NOT EXISTS %1.documenten(
  collectie TEXT NOT NULL, id TEXT NOT NULL, inhoud BLOB NOT NULL,
  PRIMARY KEY(collectie, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS %1.velden(
  collectie TEXT NOT NULL, veld TEXT NOT NULL, soort INTEGER NOT NULL, waarde NOT NULL, id TEXT NOT NULL,
  PRIMARY KEY(collectie, veld, soort, waarde, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS %1.wachtrij(nummer INTEGER PRIMARY KEY, batch BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS %1.indexen(
  collectie TEXT NOT NULL, veld TEXT NOT NULL, PRIMARY KEY(collectie, veld)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS %1.indexbouw(
  collectie TEXT NOT NULL, veld TEXT NOT NULL, tot TEXT, PRIMARY KEY(collectie, veld)) WITHOUT ROWID;
)";

// How many transactions of this process's stores (not an index build's) wait for the write lock: a
// build ends its step for them and lets them go first.
std::atomic<int> wachtendeSchrijvers{0};
// How many index builds of this process hold the write lock without waiting for another connection
// themselves: such a build hands the lock over as soon as a writer waits.
std::atomic<int> bouwersMetSlot{0};
// The longest a transaction waits for another connection's lock, and a writer for a build of this
// process that hands it over.
constexpr int gewoneWachttijdMs = 5000;
// How long a build waits on another connection's read lock before that counts as the other's hold.
constexpr int leesmomentMs = 20;
// When a write transaction of this process (not a build's) last began or ended, on the steady clock: a
// build keeps its steps small for a while after it.
std::atomic<qint64> laatsteSchrijverNs{std::numeric_limits<qint64>::min() / 2};

qint64 nuNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The open stores, for laatCachesLos.
QMutex geopendSlot;
QList<Documentopslag*>& geopend() {
    static QList<Documentopslag*> lijst;
    return lijst;
}

} // namespace

// So that it is never readable by others for a moment.
void Documentopslag::maakPrive(const QString& pad) {
    const QFileDevice::Permissions prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFileInfo::exists(pad)) {
        QFile bestand(pad);
        bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly, prive);
        return;
    }
    QFile::setPermissions(pad, prive);
}

bool Documentopslag::isGedeeld(const QString& collectie) {
    const QString eerste = collectie.section(u'/', 0, 0);
    return eerste == u"delingen"_s || eerste == u"deellinks"_s || eerste == u"lesmomentvragen"_s;
}

QString Documentopslag::schemaVan(const QString& collectie) {
    return isGedeeld(collectie) ? u"gedeeld"_s : u"main"_s;
}

Documentopslag::Documentopslag(const QString& accountbestand, const QString& gedeeldbestand, bool apart)
    : m_apart(apart) {
    QDir().mkpath(QFileInfo(accountbestand).absolutePath());
    QDir().mkpath(QFileInfo(gedeeldbestand).absolutePath());
    // The teacher's data and the unlock code's digest: readable by the owner only. SQLite gives its
    // journal the permissions of the database file.
    maakPrive(accountbestand);
    maakPrive(gedeeldbestand);
    if (sqlite3_open_v2(accountbestand.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const QString reden = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Wolkfout::databank(Wolkfout::onbereikbaar,
                                 u"De gegevens op deze computer konden niet geopend worden: %1"_s.arg(reden));
    }
    sqlite3_busy_handler(m_db, &Documentopslag::wachtOpSlot, this);
    try {
        // The two files are written in one transaction: a batch over both is all or nothing, which
        // needs the rollback journal rather than write-ahead logging (atomic per file only). FULL syncs
        // the journal's truncation at every commit: unsynced, a power cut could bring the journal back
        // and the next open would roll an acknowledged write back.
        voerUit(u"PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=FULL;"_s);
        sqlite3_stmt* koppel = opdracht(u"ATTACH DATABASE ?1 AS gedeeld"_s);
        bindTekst(koppel, 1, gedeeldbestand);
        const int rc = sqlite3_step(koppel);
        sqlite3_finalize(koppel);
        m_opdrachten.clear();
        if (rc != SQLITE_DONE) {
            faal(u"koppelen"_s);
        }
        voerUit(u"PRAGMA gedeeld.journal_mode=TRUNCATE; PRAGMA gedeeld.synchronous=FULL;"_s);
        // SQLite's 2 MiB page cache is less than the index and documents one batch touches in an account
        // of some years: pages would be read again from the file within one transaction.
        // A build's connection, open while it builds, keeps a step's changed pages in its cache until
        // the commit: in an index of some hundred thousand entries each lands elsewhere.
        voerUit(m_apart ? u"PRAGMA main.cache_size=-65536; PRAGMA gedeeld.cache_size=-16384;"_s
                        : u"PRAGMA main.cache_size=-32768; PRAGMA gedeeld.cache_size=-8192;"_s);
        for (const QString& schema : {u"main"_s, u"gedeeld"_s}) {
            voerUit(QString::fromLatin1(schemaSql).arg(schema));
            werkIndexBij(schema);
        }
    } catch (...) {
        for (sqlite3_stmt* st : std::as_const(m_opdrachten)) {
            sqlite3_finalize(st);
        }
        sqlite3_close(m_db);
        throw;
    }
    if (!m_apart) {
        const QMutexLocker slot(&geopendSlot);
        geopend().append(this);
    }
}

Documentopslag::~Documentopslag() {
    laatSlotLos();
    if (!m_apart) {
        const QMutexLocker slot(&geopendSlot);
        geopend().removeOne(this);
    }
    for (sqlite3_stmt* st : std::as_const(m_opdrachten)) {
        sqlite3_finalize(st);
    }
    sqlite3_close(m_db);
}

void Documentopslag::laatCachesLos() {
    const QMutexLocker slot(&geopendSlot);
    for (Documentopslag* opslag : std::as_const(geopend())) {
        sqlite3_db_release_memory(opslag->m_db);
    }
}

void Documentopslag::faal(const QString& wat) {
    throw Wolkfout::databank(Wolkfout::intern,
                             u"De gegevens op deze computer konden niet %1 worden: %2"_s.arg(
                                 wat, QString::fromUtf8(sqlite3_errmsg(m_db))));
}

sqlite3_stmt* Documentopslag::opdracht(const QString& sql) {
    if (sqlite3_stmt* st = m_opdrachten.value(sql)) {
        return st;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st,
                           nullptr) != SQLITE_OK) {
        faal(u"gelezen"_s);
    }
    m_opdrachten.insert(sql, st);
    return st;
}

void Documentopslag::voerUit(const QString& sql) {
    char* fout = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &fout) != SQLITE_OK) {
        const QString reden = QString::fromUtf8(fout);
        sqlite3_free(fout);
        throw Wolkfout::databank(Wolkfout::intern,
                                 u"De gegevens op deze computer konden niet bewerkt worden: %1"_s.arg(reden));
    }
}

// Polls every millisecond rather than SQLite's growing sleeps: an index build hands the lock over
// between its steps, and a writer that slept 50 ms would miss most such gaps.
int Documentopslag::wachtOpSlot(void* opslag, int keer) {
    auto* o = static_cast<Documentopslag*>(opslag);
    if (keer == 0) {
        o->m_bezetSinds.start();
        o->m_wachtSinds.start();
    }
    if (o->m_apart) {
        // The end of the database, or a query that goes first, does not wait out another program's
        // transaction: the build stops here, its progress kept.
        if (o->bouwStopt()) {
            return 0;
        }
        // A build that waits for another connection holds up this process's writers as that one does.
        // Not for a reader's moment as the build commits (our own writer's try holds the file that long):
        // the writer's short wait would start while the commit still syncs.
        if (o->m_bezetSinds.elapsed() >= leesmomentMs) {
            o->laatSlotLos();
        }
    } else if (bouwersMetSlot.load() > 0 && o->m_wachtSinds.elapsed() < gewoneWachttijdMs) {
        // A build of this process ends its step at once for a waiting writer, but for the commit's sync,
        // which a slow disk stretches past a write's short wait: only another program's hold counts.
        o->m_bezetSinds.start();
    }
    if (o->m_bezetSinds.elapsed() >= o->m_wachttijd) {
        return 0;
    }
    sqlite3_sleep(1);
    return 1;
}

bool Documentopslag::schrijverWacht() {
    return wachtendeSchrijvers.load() > 0;
}

void Documentopslag::merkSchrijver() const {
    if (!m_bouwt) {
        laatsteSchrijverNs = nuNs();
    }
}

qint64 Documentopslag::sindsSchrijverNs() {
    return nuNs() - laatsteSchrijverNs.load();
}

void Documentopslag::laatSlotLos() {
    if (m_houdtSlot) {
        m_houdtSlot = false;
        --bouwersMetSlot;
    }
}

// Between two steps of a build: other programs' writers, polling at their own pace, have a moment
// (this process's go first at the next `probeerBegin`).
void Documentopslag::laatSchrijversVoor() {
    QThread::usleep(1000);
}

// The outermost transaction takes the write lock at its start: one that only asks for it at its
// first write cannot wait for another connection's (SQLite answers "database is locked" at once).
void Documentopslag::begin() {
    if (m_diepte > 0) {
        // Outside the transaction a savepoint would begin another one, which nothing locked at its start.
        if (transactieVerloren()) {
            throw Wolkfout::databank(
                Wolkfout::intern, u"De gegevens op deze computer konden niet bewerkt worden: de transactie "
                                  u"is al teruggedraaid."_s);
        }
        voerUit(u"SAVEPOINT s%1"_s.arg(++m_diepte));
        return;
    }
    if (!probeerBegin(m_wachttijd)) {
        throw Wolkfout::databank(Wolkfout::intern,
                                 u"De gegevens op deze computer konden niet bewerkt worden: %1"_s.arg(
                                     QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
}

bool Documentopslag::probeerBegin(int wachtMs, const QString& alleen) {
    if (m_diepte > 0) {
        begin();
        return true;
    }
    // Another connection may have indexed a field since.
    m_indexen.clear();
    if (m_bouwt) {
        // A build begins nothing while a writer of this process waits for the lock: that one would
        // wait for the build's commit as well as for what it waits for now.
        QElapsedTimer voor;
        voor.start();
        while (schrijverWacht() && !bouwStopt() && voor.elapsed() < gewoneWachttijdMs) {
            QThread::usleep(1000);
        }
    }
    const int gewoon = std::exchange(m_wachttijd, wachtMs);
    // The writes that waited, stored on a thread of their own, are the window's as well.
    merkSchrijver();
    if (!m_bouwt) {
        ++wachtendeSchrijvers;
    }
    char* fout = nullptr;
    int rc = SQLITE_OK;
    const QString& schema = alleen.isEmpty() ? m_bouwschema : alleen;
    if (schema.isEmpty()) {
        rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, &fout);
    } else {
        // Only the file that is written (the build's, or a batch's): the commit of one file syncs it
        // and its journal, that of two a super-journal and its folder as well (on a slow disk 5 syncs
        // against 8). A write as the first statement waits for the lock as BEGIN IMMEDIATE does.
        const QByteArray sql = "BEGIN; UPDATE " + schema.toUtf8() + ".indexbouw SET tot=tot WHERE 0";
        rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &fout);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (!m_bouwt) {
        --wachtendeSchrijvers;
    }
    m_wachttijd = gewoon;
    const QString reden = QString::fromUtf8(fout);
    sqlite3_free(fout);
    if (rc == SQLITE_BUSY) {
        return false;
    }
    if (rc != SQLITE_OK) {
        throw Wolkfout::databank(Wolkfout::intern,
                                 u"De gegevens op deze computer konden niet bewerkt worden: %1"_s.arg(reden));
    }
    ++m_diepte;
    if (m_apart) {
        m_houdtSlot = true;
        ++bouwersMetSlot;
    }
    return true;
}

void Documentopslag::bevestig() {
    if (m_diepte == 1) {
        voerUit(u"COMMIT"_s);
        --m_diepte;
        laatSlotLos();
        merkSchrijver();
        return;
    }
    voerUit(u"RELEASE s%1"_s.arg(m_diepte--));
}
void Documentopslag::draaiTerug() {
    // Nothing to undo when the transaction could not even begin.
    if (m_diepte == 0) {
        return;
    }
    // An index built in what is undone goes with it.
    m_indexen.clear();
    if (m_diepte == 1) {
        --m_diepte;
        const auto los = qScopeGuard([this] {
            merkSchrijver();
            laatSlotLos();
        });
        // SQLite may have ended the transaction itself after an I/O error.
        if (!sqlite3_get_autocommit(m_db)) {
            voerUit(u"ROLLBACK"_s);
        }
        return;
    }
    // A full disk or an I/O error may have made SQLite roll the whole transaction back, its savepoints
    // with it: the outermost `draaiTerug` ends it here.
    if (transactieVerloren()) {
        --m_diepte;
        return;
    }
    voerUit(u"ROLLBACK TO s%1; RELEASE s%1"_s.arg(m_diepte--));
}

bool Documentopslag::transactieVerloren() const {
    return m_diepte > 0 && sqlite3_get_autocommit(m_db) != 0;
}

std::optional<QCborMap> Documentopslag::lees(const QString& collectie, const QString& id) {
    sqlite3_stmt* st = opdracht(
        u"SELECT inhoud FROM %1.documenten WHERE collectie=?1 AND id=?2"_s.arg(schemaVan(collectie)));
    Terugzetter t{st};
    bindTekst(st, 1, collectie);
    bindTekst(st, 2, id);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        if (auto document = kolomDocument(st, 0)) {
            return document;
        }
        meldOnleesbaar(collectie, id);
        throw Wolkfout::databank(
            Wolkfout::dataverlies,
            u"Het gegeven %1 is op deze computer beschadigd en kan niet gelezen of gewijzigd worden."_s.arg(
                collectie + u'/' + id));
    }
    if (rc != SQLITE_DONE) {
        faal(u"gelezen"_s);
    }
    return std::nullopt;
}

namespace {

void bindVraag(sqlite3_stmt* st, const QString& collectie, const QList<QCborValue>& parameters) {
    bindTekst(st, 1, collectie);
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        bindWaarde(st, int(i) + 2, parameters.at(i));
    }
}

bool pastOpAlle(const QList<Zoekfilter>& filters, const QCborMap& document) {
    return std::all_of(filters.cbegin(), filters.cend(),
                       [&document](const Zoekfilter& f) { return f.past(document); });
}

} // namespace

// A query reads one collection: a write elsewhere leaves its answer as it was.
void Documentopslag::vergeetAntwoordenVan(const QString& collectie) {
    m_antwoorden.removeIf([&collectie](const Antwoord& antwoord) { return antwoord.collectie == collectie; });
}

// Changes when another connection commits to the file; not for this connection's own writes.
qint64 Documentopslag::dataversie(const QString& schema) {
    sqlite3_stmt* st = opdracht(u"PRAGMA %1.data_version"_s.arg(schema));
    Terugzetter t{st};
    if (sqlite3_step(st) != SQLITE_ROW) {
        faal(u"gelezen"_s);
    }
    return sqlite3_column_int64(st, 0);
}

qint64 Documentopslag::gedeeldeVersie() {
    return dataversie(u"gedeeld"_s);
}

QList<Documentopslag::Document> Documentopslag::zoek(const QString& collectie,
                                                     const QList<Zoekfilter>& filters, bool voorLuisteraar) {
    return zoekIn(collectie, filters, voorLuisteraar, true);
}

QList<Documentopslag::Document> Documentopslag::zoekOpgeslagen(const QString& collectie,
                                                               const QList<Zoekfilter>& filters,
                                                               bool voorLuisteraar) {
    return zoekIn(collectie, filters, voorLuisteraar, false);
}

QList<Documentopslag::Document> Documentopslag::zoekIn(const QString& collectie,
                                                       const QList<Zoekfilter>& filters, bool voorLuisteraar,
                                                       bool gedecodeerd) {
    const QString schema = schemaVan(collectie);
    // Inside a transaction an answer may hold what is rolled back, and is neither kept nor given.
    const bool bewaarbaar = m_diepte == 0;
    for (qsizetype i = 0; i < m_antwoorden.size(); ++i) {
        if (m_antwoorden.at(i).collectie == collectie && m_antwoorden.at(i).filters == filters) {
            Antwoord antwoord = m_antwoorden.takeAt(i); // a read replaces it with its own
            if (voorLuisteraar && bewaarbaar && antwoord.versie == dataversie(schema)) {
                if (gedecodeerd) {
                    // Its bytes were read back strictly when it was kept.
                    for (Document& d : antwoord.documenten) {
                        d.inhoud = QCborValue::fromCbor(d.cbor).toMap();
                    }
                }
                return std::move(antwoord.documenten);
            }
            break;
        }
    }
    // Read before the query: a commit of another connection in between voids what this one keeps.
    const qint64 versie = bewaarbaar && !voorLuisteraar ? dataversie(schema) : 0;
    indexeer(schema, collectie, filters);
    const std::optional<Zoeksql> vraag = Zoeksql::bouw(schema, filters, false);
    if (!vraag) {
        return {};
    }
    sqlite3_stmt* st = opdracht(vraag->sql);
    Terugzetter t{st};
    bindVraag(st, collectie, vraag->parameters);
    QList<std::pair<QString, QByteArray>> rijen;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        rijen.append({kolomTekst(st, 0), QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)),
                                                    sqlite3_column_bytes(st, 1))});
    }
    if (rc != SQLITE_DONE) {
        faal(u"gelezen"_s);
    }
    // Reading the documents is most of a large answer's work, and each stands alone: many are read
    // side by side. Without `gedecodeerd` each is only checked, its map let go of at once in the
    // thread that made it, or not made at all where nothing is left to filter: the caller decodes the
    // bytes once more, straight into what it keeps, and no tree of every document stays behind.
    enum class Uitkomst : quint8 { beschadigd, past, pastNiet };
    struct Gelezen {
        Uitkomst uitkomst = Uitkomst::beschadigd;
        QCborMap kaart;
    };
    const QList<Zoekfilter>& nacontrole = vraag->nacontrole;
    const auto lees = [&nacontrole, gedecodeerd](const std::pair<QString, QByteArray>& rij) -> Gelezen {
        if (!gedecodeerd && nacontrole.isEmpty()) {
            return {Cborinhoud::isKaart(rij.second) ? Uitkomst::past : Uitkomst::beschadigd, {}};
        }
        std::optional<QCborMap> document = Cborinhoud::leesKaart(rij.second);
        if (!document) {
            return {};
        }
        if (!pastOpAlle(nacontrole, *document)) {
            return {Uitkomst::pastNiet, {}};
        }
        return {Uitkomst::past, gedecodeerd ? std::move(*document) : QCborMap()};
    };
    QList<Gelezen> documenten;
    if (rijen.size() >= 256) {
        documenten = QtConcurrent::blockingMapped<QList<Gelezen>>(rijen, lees);
    } else {
        documenten.reserve(rijen.size());
        for (const auto& rij : std::as_const(rijen)) {
            documenten.append(lees(rij));
        }
    }
    QList<Document> uit;
    uit.reserve(rijen.size());
    for (qsizetype i = 0; i < rijen.size(); ++i) {
        Gelezen& document = documenten[i];
        if (document.uitkomst == Uitkomst::past) {
            uit.append({rijen.at(i).first, std::move(document.kaart), rijen.at(i).second});
        } else if (document.uitkomst == Uitkomst::beschadigd) {
            meldOnleesbaar(collectie, rijen.at(i).first);
        }
    }
    if (bewaarbaar && !voorLuisteraar && uit.size() >= 256) {
        if (m_antwoorden.size() >= 8) {
            m_antwoorden.removeFirst();
        }
        // The bytes only, shared with the answer.
        QList<Document> bewaard;
        bewaard.reserve(uit.size());
        for (const Document& d : std::as_const(uit)) {
            bewaard.append({d.id, {}, d.cbor});
        }
        m_antwoorden.append({collectie, filters, versie, std::move(bewaard)});
    }
    return uit;
}

bool Documentopslag::mistIndex(const QString& collectie, const QList<Zoekfilter>& filters) {
    return !ontbrekendeVelden(schemaVan(collectie), collectie, filters).isEmpty();
}

qint64 Documentopslag::tel(const QString& collectie, const QList<Zoekfilter>& filters) {
    const QString schema = schemaVan(collectie);
    indexeer(schema, collectie, filters);
    const std::optional<Zoeksql> vraag = Zoeksql::bouw(schema, filters, true);
    if (!vraag) {
        return 0;
    }
    sqlite3_stmt* st = opdracht(vraag->sql);
    Terugzetter t{st};
    bindVraag(st, collectie, vraag->parameters);
    if (vraag->telt) {
        if (sqlite3_step(st) != SQLITE_ROW) {
            faal(u"geteld"_s);
        }
        return sqlite3_column_int64(st, 0);
    }
    qint64 aantal = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (const std::optional<QCborMap> document = kolomDocument(st, 1)) {
            aantal += pastOpAlle(vraag->nacontrole, *document) ? 1 : 0;
        } else {
            meldOnleesbaar(collectie, kolomTekst(st, 0));
        }
    }
    if (rc != SQLITE_DONE) {
        faal(u"geteld"_s);
    }
    return aantal;
}

QByteArray Documentopslag::schrijf(const QString& collectie, const QString& id,
                                   const std::optional<QCborMap>& oud, const std::optional<QCborMap>& nieuw) {
    vergeetAntwoordenVan(collectie);
    const QString schema = schemaVan(collectie);
    if (!nieuw) {
        schrijfIndex(schema, collectie, id, oud ? &*oud : nullptr, nullptr);
        sqlite3_stmt* st = opdracht(u"DELETE FROM %1.documenten WHERE collectie=?1 AND id=?2"_s.arg(schema));
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, id);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
        return {};
    }
    sqlite3_stmt* st = opdracht(
        u"INSERT OR REPLACE INTO %1.documenten(collectie, id, inhoud) VALUES(?1,?2,?3)"_s.arg(schema));
    const QByteArray cbor = nieuw->toCborValue().toCbor();
    {
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, id);
        sqlite3_bind_blob(st, 3, cbor.constData(), int(cbor.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
    }
    schrijfIndex(schema, collectie, id, oud ? &*oud : nullptr, &*nieuw);
    return cbor;
}

void Documentopslag::vergeet(const QString& collectie, const QString& id) {
    vergeetAntwoordenVan(collectie);
    const QString schema = schemaVan(collectie);
    // The index of what was lost cannot be read from it: every entry of the document goes.
    for (const QString& sql : {u"DELETE FROM %1.velden WHERE collectie=?1 AND id=?2"_s.arg(schema),
                               u"DELETE FROM %1.documenten WHERE collectie=?1 AND id=?2"_s.arg(schema)}) {
        sqlite3_stmt* st = opdracht(sql);
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, id);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
    }
}

bool Documentopslag::isBeschadigd(const Wolkfout& fout) {
    return fout.domein() == Wolkfout::databankdomein() && fout.code() == Wolkfout::dataverlies;
}

void Documentopslag::meldOnleesbaar(const QString& collectie, const QString& id) {
    const QString pad = collectie + u'/' + id;
    if (!m_onleesbaar.contains(pad)) {
        m_onleesbaar.insert(pad);
        if (m_apart) {
            return;
        }
        qWarning().noquote() << u"[Wolk] beschadigd document overgeslagen: "_s +
                                    Documentpad::vermeldbaar(pad);
        if (m_melder) {
            m_melder(pad);
        }
    }
}

qint64 Documentopslag::zetInWachtrij(const QByteArray& batch) {
    sqlite3_stmt* st = opdracht(u"INSERT INTO main.wachtrij(batch) VALUES(?1)"_s);
    Terugzetter t{st};
    sqlite3_bind_blob(st, 1, batch.constData(), int(batch.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) {
        faal(u"bewaard"_s);
    }
    return sqlite3_last_insert_rowid(m_db);
}

void Documentopslag::haalUitWachtrij(qint64 nummer) {
    sqlite3_stmt* st = opdracht(u"DELETE FROM main.wachtrij WHERE nummer=?1"_s);
    Terugzetter t{st};
    sqlite3_bind_int64(st, 1, nummer);
    if (sqlite3_step(st) != SQLITE_DONE) {
        faal(u"bewaard"_s);
    }
}

QList<QPair<qint64, QByteArray>> Documentopslag::wachtrij() {
    sqlite3_stmt* st = opdracht(u"SELECT nummer, batch FROM main.wachtrij ORDER BY nummer"_s);
    Terugzetter t{st};
    QList<QPair<qint64, QByteArray>> uit;
    while (sqlite3_step(st) == SQLITE_ROW) {
        uit.append(
            {sqlite3_column_int64(st, 0),
             QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1))});
    }
    return uit;
}
