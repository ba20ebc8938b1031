// The field index in the account's file, set by hand beside the running application, so that a row
// starts from a store just written or imported: the fields of a pupil's history (the lessons' and
// repertoire's enrolment, the enrolments' pupil) not indexed yet, and, for a larger store, copies of
// the lessons.
#pragma once

#include "Handverbinding.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

class Indexstand {
public:
    Indexstand() : m_db(accountbestand(), SQLITE_OPEN_READWRITE) {
        // A build cut off half-way is kept in its own table, where the store has one.
        sqlite3_stmt* st = m_db.bereid("SELECT 1 FROM main.sqlite_master WHERE name='indexbouw'");
        m_opbouw = m_db.stap(st);
        sqlite3_reset(st);
    }

    // Drops the history's fields, built or half-built, with their entries.
    void terug() {
        const std::string velden = " WHERE veld IN ('inschrijvingId', 'leerlingId');";
        std::string sql =
            "BEGIN IMMEDIATE; DELETE FROM main.velden" + velden + "DELETE FROM main.indexen" + velden;
        if (m_opbouw)
            sql += "DELETE FROM main.indexbouw" + velden;
        m_db.voerUit((sql + "COMMIT").c_str());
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
        m_db.voerUit((sql + "COMMIT").c_str());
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
    static QString accountbestand() {
        const QDir accounts(qEnvironmentVariable("XDG_DATA_HOME") +
                            QStringLiteral("/Palvaro/databank/accounts"));
        const QStringList bestanden = accounts.entryList({QStringLiteral("*.sqlite")}, QDir::Files);
        if (bestanden.size() != 1)
            throw std::runtime_error("het databankbestand van het account");
        return accounts.filePath(bestanden.first());
    }
    Handverbinding m_db;
    bool m_opbouw = false;
    std::string m_lessen;
    int m_kopieen = 0;
};
