// A timing program's own SQLite connection, for what its hand-written side reads or sets by hand in
// a database file, an account's beside the running application among them. That database builds its
// field index on a thread of its own in short transactions, from the first open of a fresh store on,
// and under its rollback journal a connection that comes while one commits is refused the lock: every
// statement here waits for it as the database's own builds do, and a step that gives neither a row nor
// the end stops the row with SQLite's reason, so that a busy file never passes for a short one.
#pragma once

#include <QString>

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

class Handverbinding {
public:
    // What SQLite refused, with its reason.
    struct Fout : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit Handverbinding(const QString& bestand, int openen = SQLITE_OPEN_READONLY) {
        if (sqlite3_open_v2(bestand.toUtf8().constData(), &m_db, openen, nullptr) != SQLITE_OK) {
            const std::string reden = m_db ? sqlite3_errmsg(m_db) : "geen geheugen";
            sqlite3_close(m_db);
            throw Fout(bestand.toStdString() + ": " + reden);
        }
        // As long as the database's index build waits for the lock itself.
        sqlite3_busy_timeout(m_db, 60000);
    }
    ~Handverbinding() {
        for (sqlite3_stmt* st : m_opdrachten)
            sqlite3_finalize(st);
        sqlite3_close(m_db);
    }
    Handverbinding(const Handverbinding&) = delete;
    Handverbinding& operator=(const Handverbinding&) = delete;

    // A prepared statement, finalized with the connection.
    sqlite3_stmt* bereid(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw Fout(std::string(sql) + ": " + sqlite3_errmsg(m_db));
        m_opdrachten.push_back(st);
        return st;
    }

    // True with a row, false at the end; anything else (the lock still refused after the wait
    // included) throws, the statement reset so that it holds no lock.
    bool stap(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        const std::string fout = std::string(sqlite3_sql(st)) + ": " + sqlite3_errmsg(m_db);
        sqlite3_reset(st);
        throw Fout(fout);
    }

    // Statements without rows; a transaction they leave open when one fails is rolled back.
    void voerUit(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string fout = std::string(sql) + ": " + sqlite3_errmsg(m_db);
            if (!sqlite3_get_autocommit(m_db))
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw Fout(fout);
        }
    }

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_opdrachten;
};
