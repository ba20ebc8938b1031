#include "Wolk/Documentopslag.h"

#include "Wolk/Cborinhoud.h"
#include "Wolk/Sqlitestap.h"
#include "Wolk/Wolkfout.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <limits>

// The field index: which fields of a collection are indexed, and their entries kept with every write.

using namespace Qt::StringLiterals;
using namespace Sqlitestap;

namespace {

// Before this version `velden` held every scalar field of every document; since, only the fields in
// `indexen`: those that a query has filtered on.
constexpr int indexversie = 1;

} // namespace

// The index of a file of the earlier layout is dropped: the fields that queries ask for are indexed
// anew at their first query, and writes stop paying for the others.
void Documentopslag::werkIndexBij(const QString& schema) {
    sqlite3_stmt* st = opdracht(u"PRAGMA %1.user_version"_s.arg(schema));
    int versie = 0;
    {
        Terugzetter t{st};
        if (sqlite3_step(st) != SQLITE_ROW) {
            faal(u"gelezen"_s);
        }
        versie = sqlite3_column_int(st, 0);
    }
    if (versie >= indexversie) {
        return;
    }
    begin();
    try {
        voerUit(u"DELETE FROM %1.velden; PRAGMA %1.user_version=%2"_s.arg(schema).arg(indexversie));
        bevestig();
    } catch (const Wolkfout&) {
        draaiTerug();
        throw;
    }
}

const Documentopslag::Indexvelden& Documentopslag::geindexeerd(const QString& schema,
                                                               const QString& collectie) {
    // Outside a transaction another connection may index a field at any moment.
    if (m_diepte > 0) {
        const auto bekend = m_indexen.constFind(collectie);
        if (bekend != m_indexen.constEnd()) {
            return *bekend;
        }
    }
    // 2: complete; 1: being built, its entries kept; 0: its leftover entries still being cleared.
    sqlite3_stmt* st = opdracht(
        u"SELECT veld, 2 FROM %1.indexen WHERE collectie=?1 "
        u"UNION ALL SELECT veld, tot IS NOT NULL FROM %1.indexbouw WHERE collectie=?1"_s.arg(schema));
    Terugzetter t{st};
    bindTekst(st, 1, collectie);
    Indexvelden velden;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int stand = sqlite3_column_int(st, 1);
        if (stand == 2) {
            velden.klaar.insert(kolomTekst(st, 0));
        }
        if (stand >= 1) {
            velden.bijgehouden.insert(kolomTekst(st, 0));
        }
    }
    if (rc != SQLITE_DONE) {
        faal(u"gelezen"_s);
    }
    return *m_indexen.insert(collectie, velden);
}

// Runs `sql` once per field, with the collection as ?1 and the field as ?2.
void Documentopslag::perVeld(const QString& sql, const QString& collectie, const QStringList& velden) {
    sqlite3_stmt* st = opdracht(sql);
    for (const QString& veld : velden) {
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, veld);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
    }
}

QStringList Documentopslag::ontbrekendeVelden(const QString& schema, const QString& collectie,
                                              const QList<Zoekfilter>& filters) {
    const QSet<QString>& velden = geindexeerd(schema, collectie).klaar;
    QStringList uit;
    for (const Zoekfilter& f : filters) {
        if (!velden.contains(f.veld) && !uit.contains(f.veld)) {
            uit.append(f.veld);
        }
    }
    return uit;
}

QMap<QString, QStringList> Documentopslag::ontbrekendeIndexen(const QMap<QString, QStringList>& velden) {
    QMap<QString, QStringList> uit;
    for (auto it = velden.cbegin(); it != velden.cend(); ++it) {
        const QSet<QString>& bekend = geindexeerd(schemaVan(it.key()), it.key()).bijgehouden;
        for (const QString& veld : it.value()) {
            if (!bekend.contains(veld)) {
                uit[it.key()].append(veld);
            }
        }
    }
    return uit;
}

QStringList Documentopslag::collectiesInOpbouw() {
    QStringList uit;
    for (const QString& schema : {u"main"_s, u"gedeeld"_s}) {
        sqlite3_stmt* st = opdracht(u"SELECT DISTINCT collectie FROM %1.indexbouw"_s.arg(schema));
        Terugzetter t{st};
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            uit.append(kolomTekst(st, 0));
        }
        if (rc != SQLITE_DONE) {
            faal(u"gelezen"_s);
        }
    }
    return uit;
}

// A field is indexed from the first query that filters on it (or earlier, when the program names it):
// the documents already stored get their entries in steps, and every write keeps them from the
// first step on. Only a complete field answers queries.
void Documentopslag::indexeer(const QString& schema, const QString& collectie,
                              const QList<Zoekfilter>& filters) {
    const QStringList velden = ontbrekendeVelden(schema, collectie, filters);
    if (velden.isEmpty()) {
        return;
    }
    meldIndexAan(schema, collectie, velden);
    bouwAf(schema, collectie);
}

bool Documentopslag::bouwStopt() const {
    return (m_stop && m_stop->load()) || (m_voorrang && m_voorrang->load() > 0);
}

bool Documentopslag::stapVoorbij() const {
    return bouwStopt() || (m_bouwt && schrijverWacht());
}

void Documentopslag::bouwAf(const QString& schema, const QString& collectie) {
    while (indexeerStap(schema, collectie)) {
        if (bouwStopt()) {
            return;
        }
        // Inside a transaction the steps are one: nobody can write in between.
        if (m_diepte == 0) {
            laatSchrijversVoor();
        }
    }
}

// A build starts by clearing what entries of the field are left from before (an older program kept
// every field): until then no write keeps the field, and none of its entries survive the clearing.
void Documentopslag::meldIndexAan(const QString& schema, const QString& collectie,
                                  const QStringList& velden) {
    begin();
    try {
        const QSet<QString> klaar = geindexeerd(schema, collectie).klaar;
        QStringList nieuw;
        for (const QString& veld : velden) {
            if (!klaar.contains(veld)) {
                nieuw.append(veld);
            }
        }
        perVeld(u"INSERT OR IGNORE INTO %1.indexbouw(collectie, veld, tot) VALUES(?1,?2,NULL)"_s.arg(schema),
                collectie, nieuw);
        m_indexen.remove(collectie);
        bevestig();
    } catch (const Wolkfout&) {
        draaiTerug();
        throw;
    }
}

namespace {

// The most documents, and the longest time, one step of a build reads in a transaction. Each step
// costs a commit synced to disk and the pause after it, 2-3 ms: steps of 10 ms made the school's
// lessons take a third longer to index than one transaction. A writer of this process ends a step at
// once, so a step need not be short for it; a quarter of a second lets another program's writes in.
std::atomic<int> stapdocumenten{std::numeric_limits<int>::max()};
constexpr qint64 stapduurNs = 250'000'000;
// The most pages a step that a writer of this process ends may have written and still commit: those
// it changed (each kept in the journal first) and those it added. Beside a megabyte of pages the
// syncs weigh most, so its commit costs the writer about a plain one. A larger step gives way
// unwritten: it rolls back, and nothing of it has reached the file.
constexpr qint64 kleinestap = 256;
// For so long after a write of this process, steps of a build in the background stay that small: a
// write that meets a step as it commits waits for all of it, and writes that follow closely (a teacher
// typing) wait for such a commit at most, while the build gets on between them rather than undo its work
// at each. Such a build begins that small as well (the teacher may write as soon as the window opens).
// Only while nobody writes do its steps grow, doubling, up to the page cache (three quarters of it,
// beside the pages it reads), so that none of it reaches the file before its commit. A query's build,
// whose answer the window waits for, stays small only a quarter of a second after a write made since it
// began, and then takes such steps at once.
constexpr qint64 kleinNaSchrijverNs = 2'000'000'000;
constexpr qint64 vraagKleinNaSchrijverNs = 250'000'000;
// Counting them costs a system call: a step does so once a millisecond.
constexpr qint64 telElkeNs = 1'000'000;
// The leftover entries one statement clears, between which a step looks whether to end.
constexpr int wisdeel = 2000;

} // namespace

void Documentopslag::zetIndexstap(int documenten) {
    stapdocumenten = documenten > 0 ? documenten : std::numeric_limits<int>::max();
}

// `indexbouw.tot` is the id of the last document whose entries are in ('' none yet; null while the
// field's leftovers are cleared). Fields with the same `tot` go on together; the one furthest behind
// goes first, up to the next one's `tot`, where the two then meet. Progress is committed with the
// entries, so that a build cut off by the program's end goes on from there at the next one.
bool Documentopslag::indexeerStap(const QString& schema, const QString& collectie) {
    begin();
    // A writer of this process that came as the step began goes first: nothing is written yet, so
    // nothing needs a sync. Once in a row, so that a build gets on among writes that follow closely.
    if (m_diepte == 1 && (bouwStopt() || (!m_geweken && stapVoorbij()))) {
        m_geweken = true;
        draaiTerug();
        return true;
    }
    m_geweken = false;
    try {
        m_indexen.remove(collectie);
        const QSet<QString> klaar = geindexeerd(schema, collectie).klaar;
        QStringList klaarElders;
        QStringList wissen;
        QList<std::pair<QString, QStringList>> perTot; // ascending as SQLite compares ids
        {
            sqlite3_stmt* st =
                opdracht(u"SELECT veld, tot FROM %1.indexbouw WHERE collectie=?1 ORDER BY tot"_s.arg(schema));
            Terugzetter t{st};
            bindTekst(st, 1, collectie);
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const QString veld = kolomTekst(st, 0);
                if (klaar.contains(veld)) {
                    klaarElders.append(veld); // completed by another program meanwhile
                } else if (sqlite3_column_type(st, 1) == SQLITE_NULL) {
                    wissen.append(veld);
                } else if (const QString tot = kolomTekst(st, 1);
                           !perTot.isEmpty() && perTot.last().first == tot) {
                    perTot.last().second.append(veld);
                } else {
                    perTot.append({tot, {veld}});
                }
            }
            if (rc != SQLITE_DONE) {
                faal(u"gelezen"_s);
            }
        }
        const QString weg = u"DELETE FROM %1.indexbouw WHERE collectie=?1 AND veld=?2"_s.arg(schema);
        perVeld(weg, collectie, klaarElders);
        const int hoogstens = stapdocumenten.load();
        QElapsedTimer klok;
        klok.start();
        const qint64 paginasVooraf = paginas(schema);
        const qint64 groot = cachepaginas(schema) * 3 / 4;
        // A query's build heeds the writes made since it began (an import just before it is done
        // writing); one in the background heeds the window from its start.
        const qint64 sindsSchrijver = sindsSchrijverNs();
        const qint64 gebouwd = m_bouwSinds.nsecsElapsed();
        const bool klein = m_voorrang ? sindsSchrijver < kleinNaSchrijverNs || gebouwd < kleinNaSchrijverNs
                                      : sindsSchrijver < vraagKleinNaSchrijverNs && sindsSchrijver < gebouwd;
        if (klein) {
            m_stapgrens = kleinestap;
        } else if (m_voorrang && m_stapgrens > 0) {
            m_stapgrens = std::min(groot, 2 * m_stapgrens);
        } else {
            m_stapgrens = groot;
        }
        const qint64 grens = m_stapgrens;
        qint64 geteld = 0;
        bool voorSchrijver = false;
        // At least one document or part goes in a step, so that a build gets on among many writes.
        // Inside a transaction the steps are one, and so is its journal.
        const auto stapVol = [&](int gedaan) {
            const qint64 nu = klok.nsecsElapsed();
            if (gedaan >= hoogstens || nu >= stapduurNs) {
                return true;
            }
            if (m_diepte == 1 && stapVoorbij()) {
                voorSchrijver = !bouwStopt();
                return true;
            }
            if (m_diepte > 1 || nu - geteld < telElkeNs) {
                return false;
            }
            geteld = nu;
            return paginas(schema) - paginasVooraf >= grens;
        };
        if (!wissen.isEmpty()) {
            sqlite3_stmt* st = opdracht(
                u"DELETE FROM %1.velden WHERE (collectie, veld, soort, waarde, id) IN (SELECT collectie, "
                u"veld, "
                u"soort, waarde, id FROM %1.velden WHERE collectie=?1 AND veld=?2 LIMIT ?3)"_s.arg(schema));
            const int deel = std::min(hoogstens, wisdeel);
            QStringList gewist;
            int gedaan = 0;
            for (const QString& veld : std::as_const(wissen)) {
                int weg = 0;
                do {
                    Terugzetter t{st};
                    bindTekst(st, 1, collectie);
                    bindTekst(st, 2, veld);
                    sqlite3_bind_int(st, 3, deel);
                    if (sqlite3_step(st) != SQLITE_DONE) {
                        faal(u"bewaard"_s);
                    }
                    weg = sqlite3_changes(m_db);
                    gedaan += weg;
                } while (weg == deel && !stapVol(gedaan));
                if (weg < deel) {
                    gewist.append(veld);
                }
                if (stapVol(gedaan)) {
                    break;
                }
            }
            perVeld(u"UPDATE %1.indexbouw SET tot='' WHERE collectie=?1 AND veld=?2"_s.arg(schema), collectie,
                    gewist);
        } else if (!perTot.isEmpty()) {
            const auto& [van, velden] = perTot.first();
            const std::optional<QString> volgende =
                perTot.size() > 1 ? std::optional(perTot.at(1).first) : std::nullopt;
            sqlite3_stmt* alle =
                opdracht(u"SELECT id, inhoud FROM %1.documenten WHERE collectie=?1 AND id>?2 "
                         u"AND (?3 IS NULL OR id<=?3) ORDER BY id"_s.arg(schema));
            sqlite3_stmt* invoegen = opdracht(
                u"INSERT OR REPLACE INTO %1.velden(collectie, veld, soort, waarde, id) VALUES(?1,?2,?3,?4,?5)"_s
                    .arg(schema));
            std::optional<QString> laatste; // empty once the range is done
            {
                Terugzetter t{alle};
                bindTekst(alle, 1, collectie);
                bindTekst(alle, 2, van);
                if (volgende) {
                    bindTekst(alle, 3, *volgende);
                } else {
                    sqlite3_bind_null(alle, 3);
                }
                // Only the fields being built are read from each document: a whole lesson takes some
                // ten times as long to decode.
                QList<QByteArray> sleutels;
                for (const QString& veld : velden) {
                    sleutels.append(veld.toUtf8());
                }
                int gelezen = 0;
                int rc;
                while ((rc = sqlite3_step(alle)) == SQLITE_ROW) {
                    const QString id = kolomTekst(alle, 0);
                    const QByteArray cbor =
                        QByteArray::fromRawData(static_cast<const char*>(sqlite3_column_blob(alle, 1)),
                                                sqlite3_column_bytes(alle, 1));
                    if (const std::optional<QCborMap> document = Cborinhoud::leesVelden(cbor, sleutels)) {
                        for (auto it = document->constBegin(); it != document->constEnd(); ++it) {
                            const Zoekfilter::Sleutel s = Zoekfilter::sleutel(it.value());
                            if (s.soort >= 0) {
                                stapIndexregel(invoegen, collectie, it.key().toString(), s, id);
                            }
                        }
                    } else {
                        // Matches nothing, as a query leaves it out.
                        meldOnleesbaar(collectie, id);
                    }
                    if (stapVol(++gelezen)) {
                        laatste = id;
                        break;
                    }
                }
                if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
                    faal(u"gelezen"_s);
                }
            }
            if (laatste || volgende) {
                sqlite3_stmt* verder =
                    opdracht(u"UPDATE %1.indexbouw SET tot=?3 WHERE collectie=?1 AND veld=?2"_s.arg(schema));
                for (const QString& veld : velden) {
                    Terugzetter t{verder};
                    bindTekst(verder, 1, collectie);
                    bindTekst(verder, 2, veld);
                    bindTekst(verder, 3, laatste ? *laatste : *volgende);
                    if (sqlite3_step(verder) != SQLITE_DONE) {
                        faal(u"bewaard"_s);
                    }
                }
            } else {
                perVeld(weg, collectie, velden);
                perVeld(u"INSERT INTO %1.indexen(collectie, veld) VALUES(?1,?2)"_s.arg(schema), collectie,
                        velden);
            }
        }
        m_indexen.remove(collectie);
        bool meer = false;
        {
            sqlite3_stmt* st =
                opdracht(u"SELECT 1 FROM %1.indexbouw WHERE collectie=?1 LIMIT 1"_s.arg(schema));
            Terugzetter t{st};
            bindTekst(st, 1, collectie);
            meer = sqlite3_step(st) == SQLITE_ROW;
        }
        // A writer that came since, too, finds the step unwritten, or one whose commit costs about a
        // plain one.
        if (m_diepte == 1 && !bouwStopt() && (voorSchrijver || stapVoorbij())) {
            if (paginas(schema) - paginasVooraf > kleinestap) {
                draaiTerug();
                return true;
            }
        }
        bevestig();
        return meer;
    } catch (const Wolkfout&) {
        draaiTerug();
        throw;
    }
}

qint64 Documentopslag::pragmagetal(const QString& schema, const QString& naam) {
    sqlite3_stmt* st = opdracht(u"PRAGMA %1.%2"_s.arg(schema, naam));
    Terugzetter t{st};
    if (sqlite3_step(st) != SQLITE_ROW) {
        faal(u"gelezen"_s);
    }
    return sqlite3_column_int64(st, 0);
}

// The pages of `schema`'s file as the current transaction leaves it, and those it changed: each of
// these is in the journal, with its number and checksum.
qint64 Documentopslag::paginas(const QString& schema) {
    qint64 uit = pragmagetal(schema, u"page_count"_s);
    sqlite3_file* journaal = nullptr;
    sqlite3_int64 grootte = 0;
    if (sqlite3_file_control(m_db, schema.toUtf8().constData(), SQLITE_FCNTL_JOURNAL_POINTER, &journaal) ==
            SQLITE_OK &&
        journaal != nullptr && journaal->pMethods != nullptr &&
        journaal->pMethods->xFileSize(journaal, &grootte) == SQLITE_OK) {
        uit += grootte / (pragmagetal(schema, u"page_size"_s) + 8);
    }
    return uit;
}

qint64 Documentopslag::cachepaginas(const QString& schema) {
    const qint64 grootte = pragmagetal(schema, u"cache_size"_s);
    // Negative: in KiB.
    return grootte >= 0 ? grootte : -grootte * 1024 / pragmagetal(schema, u"page_size"_s);
}

QStringList Documentopslag::indexeerApart(const QString& accountbestand, const QString& gedeeldbestand,
                                          const QMap<QString, QStringList>& velden,
                                          const std::atomic<bool>* stop, const std::atomic<int>* voorrang) {
    Documentopslag opslag(accountbestand, gedeeldbestand, true);
    opslag.m_bouwt = true;
    opslag.m_bouwSinds.start();
    opslag.m_stop = stop;
    opslag.m_voorrang = voorrang;
    // Waits as long as a query would rather wait than fail: another program's transaction.
    opslag.m_wachttijd = 60000;
    for (auto it = velden.cbegin(); it != velden.cend() && !opslag.bouwStopt(); ++it) {
        const QString schema = schemaVan(it.key());
        opslag.m_bouwschema = schema;
        QStringList nieuw;
        const QSet<QString>& klaar = opslag.geindexeerd(schema, it.key()).klaar;
        for (const QString& veld : it.value()) {
            if (!klaar.contains(veld)) {
                nieuw.append(veld);
            }
        }
        if (!nieuw.isEmpty()) {
            opslag.meldIndexAan(schema, it.key(), nieuw);
        }
        opslag.bouwAf(schema, it.key());
    }
    return {opslag.m_onleesbaar.cbegin(), opslag.m_onleesbaar.cend()};
}

// One entry of the field index, added or removed by `st` (parameters collection, field, kind, value, id).
void Documentopslag::stapIndexregel(sqlite3_stmt* st, const QString& collectie, const QString& veld,
                                    const Zoekfilter::Sleutel& sleutel, const QString& id) {
    Terugzetter t{st};
    bindTekst(st, 1, collectie);
    bindTekst(st, 2, veld);
    sqlite3_bind_int(st, 3, sleutel.soort);
    bindWaarde(st, 4, sleutel.waarde);
    bindTekst(st, 5, id);
    if (sqlite3_step(st) != SQLITE_DONE) {
        faal(u"bewaard"_s);
    }
}

// Only the entries that change: an update mostly keeps most of its fields.
void Documentopslag::schrijfIndex(const QString& schema, const QString& collectie, const QString& id,
                                  const QCborMap* oud, const QCborMap* nieuw) {
    const QSet<QString>& velden = geindexeerd(schema, collectie).bijgehouden;
    if (velden.isEmpty()) {
        return;
    }
    const auto pas = [&](const QCborMap& inhoud, const QCborMap* ander, sqlite3_stmt* st) {
        for (auto it = inhoud.constBegin(); it != inhoud.constEnd(); ++it) {
            const QString veld = it.key().toString();
            if (!velden.contains(veld)) {
                continue;
            }
            const Zoekfilter::Sleutel s = Zoekfilter::sleutel(it.value());
            if (s.soort < 0 || (ander && Zoekfilter::sleutel(ander->value(it.key())) == s)) {
                continue;
            }
            stapIndexregel(st, collectie, veld, s, id);
        }
    };
    if (oud) {
        pas(*oud, nieuw,
            opdracht(
                u"DELETE FROM %1.velden WHERE collectie=?1 AND veld=?2 AND soort=?3 AND waarde=?4 AND id=?5"_s
                    .arg(schema)));
    }
    if (nieuw) {
        pas(*nieuw, oud,
            opdracht(
                u"INSERT OR REPLACE INTO %1.velden(collectie, veld, soort, waarde, id) VALUES(?1,?2,?3,?4,?5)"_s
                    .arg(schema)));
    }
}
