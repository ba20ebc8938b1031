// The embedded cloud on a fresh temporary folder for a test class: its accounts with An signed in,
// and its document database.
#pragma once

#include "Wachten.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include <QTemporaryDir>

#include <memory>

class Wolkopstelling {
protected:
    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Documentdatabank> m_db;
    QString m_uid;

    void startWolk() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        m_uid =
            wacht(m_aanmelding->maakAccount(QStringLiteral("an@voorbeeld.be"), QStringLiteral("geheim123")))
                .uid;
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get());
    }
    void stopWolk() {
        m_db.reset();
        m_aanmelding.reset();
        m_map.reset();
    }
};
