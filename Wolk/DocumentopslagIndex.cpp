#include "Wolk/Documentopslag.h"

#include "Wolk/Sqlitestap.h"
#include "Wolk/Wolkfout.h"

#include <sqlite3.h>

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

const QSet<QString>& Documentopslag::geindexeerd(const QString& schema, const QString& collectie) {
    // Outside a transaction another connection may index a field at any moment.
    if (m_diepte > 0) {
        const auto bekend = m_indexen.constFind(collectie);
        if (bekend != m_indexen.constEnd()) {
            return *bekend;
        }
    }
    sqlite3_stmt* st = opdracht(u"SELECT veld FROM %1.indexen WHERE collectie=?1"_s.arg(schema));
    Terugzetter t{st};
    bindTekst(st, 1, collectie);
    QSet<QString> velden;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        velden.insert(kolomTekst(st, 0));
    }
    if (rc != SQLITE_DONE) {
        faal(u"gelezen"_s);
    }
    return *m_indexen.insert(collectie, velden);
}

// A field is indexed from the first query that filters on it: the documents already stored get their
// entries once, and every write keeps them from then on.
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
    const QSet<QString>& velden = geindexeerd(schema, collectie);
    QStringList uit;
    for (const Zoekfilter& f : filters) {
        if (!velden.contains(f.veld) && !uit.contains(f.veld)) {
            uit.append(f.veld);
        }
    }
    return uit;
}

void Documentopslag::indexeer(const QString& schema, const QString& collectie,
                              const QList<Zoekfilter>& filters) {
    if (ontbrekendeVelden(schema, collectie, filters).isEmpty()) {
        return;
    }
    begin();
    try {
        // Asked again under the write lock.
        m_indexen.remove(collectie);
        const QStringList velden = ontbrekendeVelden(schema, collectie, filters);
        // Entries left from before (an older program kept every field) would match what no longer holds.
        perVeld(u"DELETE FROM %1.velden WHERE collectie=?1 AND veld=?2"_s.arg(schema), collectie, velden);
        sqlite3_stmt* alle =
            opdracht(u"SELECT id, inhoud FROM %1.documenten WHERE collectie=?1"_s.arg(schema));
        sqlite3_stmt* invoegen = opdracht(
            u"INSERT OR REPLACE INTO %1.velden(collectie, veld, soort, waarde, id) VALUES(?1,?2,?3,?4,?5)"_s
                .arg(schema));
        {
            Terugzetter t{alle};
            bindTekst(alle, 1, collectie);
            int rc;
            while ((rc = sqlite3_step(alle)) == SQLITE_ROW) {
                const QString id = kolomTekst(alle, 0);
                const std::optional<QCborMap> document = kolomDocument(alle, 1);
                if (!document) {
                    // Matches nothing, as a query leaves it out.
                    meldOnleesbaar(collectie, id);
                    continue;
                }
                for (auto it = document->constBegin(); it != document->constEnd(); ++it) {
                    const QString veld = it.key().toString();
                    const Zoekfilter::Sleutel s = Zoekfilter::sleutel(it.value());
                    if (s.soort < 0 || !velden.contains(veld)) {
                        continue;
                    }
                    stapIndexregel(invoegen, collectie, veld, s, id);
                }
            }
            if (rc != SQLITE_DONE) {
                faal(u"gelezen"_s);
            }
        }
        perVeld(u"INSERT INTO %1.indexen(collectie, veld) VALUES(?1,?2)"_s.arg(schema), collectie, velden);
        m_indexen.remove(collectie);
        bevestig();
    } catch (const Wolkfout&) {
        draaiTerug();
        throw;
    }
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
    const QSet<QString>& velden = geindexeerd(schema, collectie);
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
