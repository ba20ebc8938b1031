#include "Wolk/Documentopslag.h"

#include "Wolk/Cborinhoud.h"
#include "Wolk/Wolkfout.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

const char* const schemaSql = R"(
CREATE TABLE IF NOT EXISTS %1.documenten(
  collectie TEXT NOT NULL, id TEXT NOT NULL, inhoud BLOB NOT NULL,
  PRIMARY KEY(collectie, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS %1.velden(
  collectie TEXT NOT NULL, veld TEXT NOT NULL, soort INTEGER NOT NULL, waarde NOT NULL, id TEXT NOT NULL,
  PRIMARY KEY(collectie, veld, soort, waarde, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS %1.wachtrij(nummer INTEGER PRIMARY KEY, batch BLOB NOT NULL);
)";

void bindTekst(sqlite3_stmt* st, int i, const QString& tekst) {
    const QByteArray utf8 = tekst.toUtf8();
    sqlite3_bind_text(st, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindWaarde(sqlite3_stmt* st, int i, const QCborValue& waarde) {
    if (waarde.isInteger()) {
        sqlite3_bind_int64(st, i, waarde.toInteger());
    } else if (waarde.isDouble()) {
        sqlite3_bind_double(st, i, waarde.toDouble());
    } else {
        bindTekst(st, i, waarde.toString());
    }
}

QString kolomTekst(sqlite3_stmt* st, int kolom) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, kolom)),
                             sqlite3_column_bytes(st, kolom));
}

std::optional<QCborMap> kolomDocument(sqlite3_stmt* st, int kolom) {
    const QByteArray cbor(static_cast<const char*>(sqlite3_column_blob(st, kolom)),
                          sqlite3_column_bytes(st, kolom));
    return Cborinhoud::leesKaart(cbor);
}

QString schemaVan(const QString& collectie) {
    return Documentopslag::isGedeeld(collectie) ? u"gedeeld"_s : u"main"_s;
}

// Resets a statement whatever happens to the steps in between.
struct Terugzetter {
    sqlite3_stmt* st;
    ~Terugzetter() {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

} // namespace

bool Documentopslag::isGedeeld(const QString& collectie) {
    const QString eerste = collectie.section(u'/', 0, 0);
    return eerste == u"delingen"_s || eerste == u"deellinks"_s || eerste == u"lesmomentvragen"_s;
}

Documentopslag::Documentopslag(const QString& accountbestand, const QString& gedeeldbestand) {
    QDir().mkpath(QFileInfo(accountbestand).absolutePath());
    QDir().mkpath(QFileInfo(gedeeldbestand).absolutePath());
    if (sqlite3_open_v2(accountbestand.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const QString reden = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Wolkfout::databank(Wolkfout::onbereikbaar,
                                 u"De gegevens op deze computer konden niet geopend worden: %1"_s.arg(reden));
    }
    sqlite3_busy_timeout(m_db, 5000);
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
        voerUit(QString::fromLatin1(schemaSql).arg(u"main"_s));
        voerUit(QString::fromLatin1(schemaSql).arg(u"gedeeld"_s));
    } catch (...) {
        for (sqlite3_stmt* st : std::as_const(m_opdrachten)) {
            sqlite3_finalize(st);
        }
        sqlite3_close(m_db);
        throw;
    }
}

Documentopslag::~Documentopslag() {
    for (sqlite3_stmt* st : std::as_const(m_opdrachten)) {
        sqlite3_finalize(st);
    }
    sqlite3_close(m_db);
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

// The outermost transaction takes the write lock at its start: one that only asks for it at its
// first write cannot wait for another connection's (SQLite answers "database is locked" at once).
void Documentopslag::begin() {
    if (m_diepte == 0) {
        voerUit(u"BEGIN IMMEDIATE"_s);
        ++m_diepte;
        return;
    }
    voerUit(u"SAVEPOINT s%1"_s.arg(++m_diepte));
}
void Documentopslag::bevestig() {
    if (m_diepte == 1) {
        voerUit(u"COMMIT"_s);
        --m_diepte;
        return;
    }
    voerUit(u"RELEASE s%1"_s.arg(m_diepte--));
}
void Documentopslag::draaiTerug() {
    // Nothing to undo when the transaction could not even begin.
    if (m_diepte == 0) {
        return;
    }
    if (m_diepte == 1) {
        --m_diepte;
        // SQLite may have ended the transaction itself after an I/O error.
        if (!sqlite3_get_autocommit(m_db)) {
            voerUit(u"ROLLBACK"_s);
        }
        return;
    }
    voerUit(u"ROLLBACK TO s%1; RELEASE s%1"_s.arg(m_diepte--));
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

QString Documentopslag::filterSql(const QString& schema, const QList<Zoekfilter>& filters, bool tellen) {
    const QString kolommen = tellen ? u"count(*)"_s : u"d.id, d.inhoud"_s;
    if (filters.isEmpty()) {
        return u"SELECT %1 FROM %2.documenten d WHERE d.collectie=? ORDER BY d.id"_s.arg(kolommen, schema);
    }
    // The first filter walks the index; the others are checked on the same index per document.
    QString sql =
        u"SELECT %1 FROM %2.velden v0 JOIN %2.documenten d ON d.collectie=v0.collectie AND d.id=v0.id "
        u"WHERE v0.collectie=?"_s.arg(kolommen, schema);
    for (qsizetype n = 0; n < filters.size(); ++n) {
        const Zoekfilter& f = filters.at(n);
        const QString v = u"v%1"_s.arg(n);
        QString voorwaarde;
        if (f.soort == Zoekfilter::Soort::in) {
            QStringList delen;
            for (qsizetype k = 0; k < f.waarden.size(); ++k) {
                delen << u"(%1.soort=? AND %1.waarde=?)"_s.arg(v);
            }
            voorwaarde = u"(%1)"_s.arg(delen.isEmpty() ? u"0"_s : delen.join(u" OR "_s));
        } else {
            const QString teken = f.soort == Zoekfilter::Soort::groterDan ? u">"_s : u"="_s;
            voorwaarde = u"%1.soort=? AND %1.waarde%2?"_s.arg(v, teken);
        }
        if (n == 0) {
            sql += u" AND v0.veld=? AND "_s + voorwaarde;
        } else {
            sql +=
                u" AND EXISTS(SELECT 1 FROM %1.velden %2 WHERE %2.collectie=v0.collectie AND %2.id=v0.id AND "
                u"%2.veld=? AND %3)"_s.arg(schema, v, voorwaarde);
        }
    }
    if (!tellen) {
        sql += u" ORDER BY d.id"_s;
    }
    return sql;
}

void Documentopslag::bindFilters(sqlite3_stmt* st, int& i, const QList<Zoekfilter>& filters) {
    for (const Zoekfilter& f : filters) {
        bindTekst(st, i++, f.veld);
        for (const QCborValue& waarde : f.waarden) {
            const Zoekfilter::Sleutel s = Zoekfilter::sleutel(waarde);
            sqlite3_bind_int(st, i++, s.soort);
            bindWaarde(st, i++, s.waarde);
        }
    }
}

QList<Documentopslag::Document> Documentopslag::zoek(const QString& collectie,
                                                     const QList<Zoekfilter>& filters) {
    sqlite3_stmt* st = opdracht(filterSql(schemaVan(collectie), filters, false));
    Terugzetter t{st};
    int i = 1;
    bindTekst(st, i++, collectie);
    bindFilters(st, i, filters);
    QList<Document> uit;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString id = kolomTekst(st, 0);
        if (auto document = kolomDocument(st, 1)) {
            uit.append({id, std::move(*document)});
        } else {
            meldOnleesbaar(collectie, id);
        }
    }
    if (rc != SQLITE_DONE) {
        faal(u"gelezen"_s);
    }
    return uit;
}

qint64 Documentopslag::tel(const QString& collectie, const QList<Zoekfilter>& filters) {
    sqlite3_stmt* st = opdracht(filterSql(schemaVan(collectie), filters, true));
    Terugzetter t{st};
    int i = 1;
    bindTekst(st, i++, collectie);
    bindFilters(st, i, filters);
    if (sqlite3_step(st) != SQLITE_ROW) {
        faal(u"geteld"_s);
    }
    return sqlite3_column_int64(st, 0);
}

void Documentopslag::schrijfIndex(const QString& schema, const QString& collectie, const QString& id,
                                  const QCborMap& inhoud, bool toevoegen) {
    sqlite3_stmt* st = opdracht(
        toevoegen
            ? u"INSERT OR REPLACE INTO %1.velden(collectie, veld, soort, waarde, id) VALUES(?1,?2,?3,?4,?5)"_s
                  .arg(schema)
            : u"DELETE FROM %1.velden WHERE collectie=?1 AND veld=?2 AND soort=?3 AND waarde=?4 AND id=?5"_s
                  .arg(schema));
    for (auto it = inhoud.constBegin(); it != inhoud.constEnd(); ++it) {
        const Zoekfilter::Sleutel s = Zoekfilter::sleutel(it.value());
        if (s.soort < 0) {
            continue;
        }
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, it.key().toString());
        sqlite3_bind_int(st, 3, s.soort);
        bindWaarde(st, 4, s.waarde);
        bindTekst(st, 5, id);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
    }
}

void Documentopslag::schrijf(const QString& collectie, const QString& id, const std::optional<QCborMap>& oud,
                             const std::optional<QCborMap>& nieuw) {
    const QString schema = schemaVan(collectie);
    if (oud) {
        schrijfIndex(schema, collectie, id, *oud, false);
    }
    if (!nieuw) {
        sqlite3_stmt* st = opdracht(u"DELETE FROM %1.documenten WHERE collectie=?1 AND id=?2"_s.arg(schema));
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, id);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
        return;
    }
    sqlite3_stmt* st = opdracht(
        u"INSERT OR REPLACE INTO %1.documenten(collectie, id, inhoud) VALUES(?1,?2,?3)"_s.arg(schema));
    {
        Terugzetter t{st};
        bindTekst(st, 1, collectie);
        bindTekst(st, 2, id);
        const QByteArray cbor = nieuw->toCborValue().toCbor();
        sqlite3_bind_blob(st, 3, cbor.constData(), int(cbor.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) {
            faal(u"bewaard"_s);
        }
    }
    schrijfIndex(schema, collectie, id, *nieuw, true);
}

void Documentopslag::vergeet(const QString& collectie, const QString& id) {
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
        qWarning().noquote() << u"[Wolk] beschadigd document overgeslagen: "_s + pad;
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
