// The writes a closing database could not store for another connection's write lock, kept in a small
// SQLite file beside the account's own until an opening stores them.
#include "Wolk/Documentopslag.h"

#include "Wolk/Beschadigdbestand.h"
#include "Wolk/Sqlitestap.h"
#include "Wolk/Wolkfout.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace Sqlitestap;

namespace {

QString accountbestandVan(sqlite3* db) {
    return QString::fromUtf8(sqlite3_db_filename(db, "main"));
}

bool beschadigd(int rc) {
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

} // namespace

QString Documentopslag::uitgesteldbestand(const QString& accountbestand) {
    return accountbestand + u"-uitgesteld"_s;
}

// Attached, a transaction of this connection holds it together with the account's file, and the
// rollback journal commits both as one. One that cannot be read, is of another form or is a folder goes
// aside and a new one takes its place; one made here that could not be made whole (a full disk) goes
// again, so that nothing asks it for a table it lacks.
bool Documentopslag::koppelUitgesteld(bool maken) {
    if (m_uitgesteldGekoppeld) {
        return true;
    }
    const QString bestand = uitgesteldbestand(accountbestandVan(m_db));
    const QFileInfo info(bestand);
    if (!maken && !info.exists()) {
        return false;
    }
    if (info.isDir()) {
        return zetUitgesteldApart(u"er staat een map"_s) && maken && koppelUitgesteld(true);
    }
    const bool nieuw = !info.exists() || info.size() == 0;
    maakPrive(bestand);
    sqlite3_stmt* koppel = nullptr;
    if (sqlite3_prepare_v2(m_db, "ATTACH DATABASE ?1 AS uitgesteld", -1, &koppel, nullptr) != SQLITE_OK) {
        faal(u"geopend"_s);
    }
    bindTekst(koppel, 1, bestand);
    int rc = sqlite3_step(koppel);
    sqlite3_finalize(koppel);
    if (rc == SQLITE_DONE) {
        m_uitgesteldGekoppeld = true;
        rc = sqlite3_exec(m_db,
                          "PRAGMA uitgesteld.journal_mode=TRUNCATE; PRAGMA uitgesteld.synchronous=FULL; "
                          "CREATE TABLE IF NOT EXISTS uitgesteld.wachtrij("
                          "nummer INTEGER PRIMARY KEY, batch BLOB NOT NULL);",
                          nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            if (heeftUitgesteldeVorm()) {
                return true;
            }
            return zetUitgesteldApart(u"een tabel van een andere vorm"_s) && maken && koppelUitgesteld(true);
        }
    }
    if (!beschadigd(rc)) {
        const Wolkfout fout = Wolkfout::databank(
            Wolkfout::intern, u"De gegevens op deze computer konden niet geopend worden: %1"_s.arg(
                                  QString::fromUtf8(sqlite3_errmsg(m_db))));
        ontkoppelUitgesteld();
        if (nieuw) {
            QFile::remove(bestand);
            QFile::remove(bestand + u"-journal"_s);
        }
        throw fout;
    }
    // In its place a new one, if it goes aside.
    return zetUitgesteldApart(QString::fromUtf8(sqlite3_errmsg(m_db))) && maken && koppelUitgesteld(true);
}

// The columns this program reads and writes, the row number as its key, and no others.
bool Documentopslag::heeftUitgesteldeVorm() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA uitgesteld.table_info(wachtrij)", -1, &st, nullptr) != SQLITE_OK) {
        return false;
    }
    QStringList kolommen;
    bool sleutel = false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString naam = kolomTekst(st, 1);
        kolommen.append(naam);
        if (naam == u"nummer"_s) {
            sleutel = sqlite3_column_int(st, 5) == 1 &&
                      kolomTekst(st, 2).compare(u"INTEGER"_s, Qt::CaseInsensitive) == 0;
        }
    }
    sqlite3_finalize(st);
    return sleutel && kolommen == QStringList{u"nummer"_s, u"batch"_s};
}

bool Documentopslag::ontkoppelUitgesteld() {
    if (!m_uitgesteldGekoppeld) {
        return true;
    }
    // Its statements go first: a prepared one keeps the file from being detached.
    for (auto it = m_opdrachten.begin(); it != m_opdrachten.end();) {
        if (it.key().contains(u"uitgesteld."_s)) {
            sqlite3_finalize(it.value());
            it = m_opdrachten.erase(it);
        } else {
            ++it;
        }
    }
    if (sqlite3_exec(m_db, "DETACH DATABASE uitgesteld", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    m_uitgesteldGekoppeld = false;
    return true;
}

bool Documentopslag::zetUitgesteldApart(const QString& reden) {
    ontkoppelUitgesteld();
    const QString bestand = uitgesteldbestand(accountbestandVan(m_db));
    const std::optional<QString> apart = Beschadigdbestand::zetApart(bestand);
    // A journal of a transaction that was cut off belongs with it.
    if (apart && QFileInfo::exists(bestand + u"-journal"_s)) {
        QFile::rename(bestand + u"-journal"_s, *apart + u"-journal"_s);
    }
    qWarning().noquote()
        << u"[Wolk] De wijzigingen die op het bestand wachtten (%1) zijn beschadigd: %2; %3"_s.arg(
               QFileInfo(bestand).fileName(), reden,
               apart ? u"het bestand staat apart als %1."_s.arg(QFileInfo(*apart).fileName())
                     : u"het bestand kon niet apart gezet worden."_s);
    return apart.has_value();
}

QList<QPair<qint64, QByteArray>> Documentopslag::uitgesteld() {
    QList<QPair<qint64, QByteArray>> uit;
    if (!koppelUitgesteld(false)) {
        return uit;
    }
    sqlite3_stmt* st = opdracht(u"SELECT nummer, batch FROM uitgesteld.wachtrij ORDER BY nummer"_s);
    int rc;
    {
        Terugzetter t{st};
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            uit.append(
                {sqlite3_column_int64(st, 0), QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)),
                                                         sqlite3_column_bytes(st, 1))});
        }
    }
    if (rc == SQLITE_DONE) {
        return uit;
    }
    if (!beschadigd(rc)) {
        faal(u"gelezen"_s);
    }
    // What was read before the damage stays in order, now apart from the file that held it.
    zetUitgesteldApart(QString::fromUtf8(sqlite3_errmsg(m_db)));
    for (auto& [rij, batch] : uit) {
        rij = 0;
    }
    return uit;
}

QList<qint64> Documentopslag::stelUit(const QList<QByteArray>& batches) {
    if (m_diepte > 0) {
        throw Wolkfout::databank(Wolkfout::intern,
                                 u"Wachtende wijzigingen apart zetten kan niet in een transactie."_s);
    }
    if (!koppelUitgesteld(true)) {
        throw Wolkfout::databank(Wolkfout::intern,
                                 u"Het bestand voor wachtende wijzigingen kon niet gemaakt worden."_s);
    }
    // Deferred: the write lock it takes is the small file's alone.
    voerUit(u"BEGIN"_s);
    QList<qint64> rijen;
    try {
        sqlite3_stmt* st = opdracht(u"INSERT INTO uitgesteld.wachtrij(batch) VALUES(?1)"_s);
        for (const QByteArray& batch : batches) {
            Terugzetter t{st};
            sqlite3_bind_blob(st, 1, batch.constData(), int(batch.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) {
                faal(u"bewaard"_s);
            }
            rijen.append(sqlite3_last_insert_rowid(m_db));
        }
        voerUit(u"COMMIT"_s);
    } catch (const Wolkfout&) {
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
    return rijen;
}

bool Documentopslag::haalUitUitgesteld(qint64 rij) {
    // Without the file the row was put in, its absence would say it was stored when nobody stored it.
    if (!m_uitgesteldGekoppeld || uitgesteldVerplaatst()) {
        throw Wolkfout::databank(
            Wolkfout::intern, u"De gegevens op deze computer konden niet bewaard worden: het bestand met de "
                              u"wachtende wijzigingen is weggehaald of vervangen."_s);
    }
    if (m_diepte == 0 || transactieVerloren()) {
        throw Wolkfout::databank(
            Wolkfout::intern,
            u"Een wachtende wijziging uit haar bestand halen kan alleen in een transactie."_s);
    }
    // Another connection on the same account may have stored it and taken it out already.
    sqlite3_stmt* st = opdracht(u"DELETE FROM uitgesteld.wachtrij WHERE nummer=?1"_s);
    Terugzetter t{st};
    sqlite3_bind_int64(st, 1, rij);
    if (sqlite3_step(st) != SQLITE_DONE) {
        faal(u"bewaard"_s);
    }
    return sqlite3_changes(m_db) > 0;
}

// SQLite's own test: the file it has open is no longer the one its name leads to.
bool Documentopslag::uitgesteldVerplaatst() {
    int verplaatst = 0;
    return m_uitgesteldGekoppeld &&
           sqlite3_file_control(m_db, "uitgesteld", SQLITE_FCNTL_HAS_MOVED, &verplaatst) == SQLITE_OK &&
           verplaatst != 0;
}

// The rows still in the file it has open are those no connection stored: every commit that stores one
// takes its row out of that file. The file itself cannot be written any more (SQLite refuses a file
// that moved), nor read by anyone else.
std::optional<QSet<qint64>> Documentopslag::verlorenUitgesteld() {
    if (!uitgesteldVerplaatst()) {
        return std::nullopt;
    }
    // Read whole, or not at all: a row missed would pass for one stored.
    QSet<qint64> rijen;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT nummer FROM uitgesteld.wachtrij", -1, &st, nullptr) != SQLITE_OK) {
        faal(u"gelezen"_s);
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        rijen.insert(sqlite3_column_int64(st, 0));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        faal(u"gelezen"_s);
    }
    ontkoppelUitgesteld();
    return rijen;
}

void Documentopslag::ruimUitgesteldOp() {
    if (!m_uitgesteldGekoppeld || m_diepte > 0) {
        return;
    }
    // What lies at its path now is not this one's to remove.
    if (uitgesteldVerplaatst()) {
        ontkoppelUitgesteld();
        return;
    }
    bool leeg = false;
    try {
        sqlite3_stmt* st = opdracht(u"SELECT EXISTS(SELECT 1 FROM uitgesteld.wachtrij)"_s);
        Terugzetter t{st};
        leeg = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 0;
    } catch (const Wolkfout& fout) {
        // It stays, as it is, for the next opening to read.
        qWarning().noquote() << u"[Wolk] apart bewaarde wijzigingen niet nagekeken: "_s + fout.melding();
        return;
    }
    if (!leeg || !ontkoppelUitgesteld()) {
        return;
    }
    const QString bestand = uitgesteldbestand(accountbestandVan(m_db));
    QFile::remove(bestand);
    QFile::remove(bestand + u"-journal"_s);
}

std::unique_ptr<Documentopslag> Documentopslag::voorUitgesteld(const QString& accountbestand,
                                                               const QString& gedeeldbestand,
                                                               const std::atomic<bool>* stop) {
    // Of a thread of its own, as a build's: left out of `laatCachesLos`, which runs on the window's.
    std::unique_ptr<Documentopslag> o(new Documentopslag(accountbestand, gedeeldbestand, true));
    o->m_stop = stop;
    o->koppelUitgesteld(false);
    return o;
}
