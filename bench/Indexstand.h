// The field index in the account's file, set by hand beside the running application, so that a row
// starts from a store just written or imported: the fields of a pupil's history (the lessons' and
// repertoire's enrolment, the enrolments' pupil) not indexed yet, and, for a larger store, copies of
// the lessons.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

class Indexstand {
public:
    Indexstand() {
        const QDir accounts(qEnvironmentVariable("XDG_DATA_HOME") +
                            QStringLiteral("/Palvaro/databank/accounts"));
        const QStringList bestanden = accounts.entryList({QStringLiteral("*.sqlite")}, QDir::Files);
        if (bestanden.size() != 1 ||
            sqlite3_open_v2(accounts.filePath(bestanden.first()).toUtf8().constData(), &m_db,
                            SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("het databankbestand van het account");
        sqlite3_busy_timeout(m_db, 60000);
        // A build cut off half-way is kept in its own table, where the store has one.
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT 1 FROM main.sqlite_master WHERE name='indexbouw'", -1, &st, nullptr);
        m_opbouw = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
    }
    ~Indexstand() { sqlite3_close(m_db); }
    Indexstand(const Indexstand&) = delete;
    Indexstand& operator=(const Indexstand&) = delete;

    // Drops the history's fields, built or half-built, with their entries.
    void terug() {
        const std::string velden = " WHERE veld IN ('inschrijvingId', 'leerlingId');";
        std::string sql =
            "BEGIN IMMEDIATE; DELETE FROM main.velden" + velden + "DELETE FROM main.indexen" + velden;
        if (m_opbouw)
            sql += "DELETE FROM main.indexbouw" + velden;
        voerUit((sql + "COMMIT").c_str());
    }

    // The lessons of collection `lessen` `maal` times, by copies under ids of their own (1: the copies
    // go again, with their entries). A history's query would find a copy once its field is built:
    // the rows that open a record run without them.
    void lessenMaal(const QString& lessen, int maal) {
        std::string sql = "BEGIN IMMEDIATE;" + wegKopieen();
        m_lessen = lessen.toStdString();
        for (int k = 1; k < maal; ++k)
            sql += "INSERT INTO main.documenten(collectie, id, inhoud) SELECT collectie, id || '~kopie" +
                   std::to_string(k) + "', inhoud FROM main.documenten WHERE collectie='" + m_lessen +
                   "' AND id NOT LIKE '%~kopie%';";
        voerUit((sql + "COMMIT").c_str());
        m_kopieen = maal - 1;
    }

private:
    // The copies with their entries; the path is the account's own (no quotes in a document path).
    std::string wegKopieen() const {
        if (m_kopieen == 0)
            return {};
        const std::string waar = " WHERE collectie='" + m_lessen + "' AND id LIKE '%~kopie%';";
        return "DELETE FROM main.velden" + waar + "DELETE FROM main.documenten" + waar;
    }
    void voerUit(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string fout = sqlite3_errmsg(m_db);
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw std::runtime_error(fout);
        }
    }
    sqlite3* m_db = nullptr;
    bool m_opbouw = false;
    std::string m_lessen;
    int m_kopieen = 0;
};
