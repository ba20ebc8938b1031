// A test class's store on the embedded cloud of Wolkopstelling: An's repository of 2025–2026 and a whole
// store over it, on a clock that stands at noon on Wednesday 15 October 2025 in Brussels.
#pragma once

#include "Wolkopstelling.h"

#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"

#include <QTimeZone>

#include <memory>

class Ingebouwdeopstelling : protected Wolkopstelling {
protected:
    std::unique_ptr<Weigeringen> m_weigeringen;
    VasteKlok m_klok{QDateTime(QDate(2025, 10, 15), QTime(12, 0), QTimeZone("Europe/Brussels"))};
    Geheugenvoorkeuren m_voorkeuren;
    Doelenbron m_doelen;

    void startIngebouwd() {
        startWolk();
        m_weigeringen = std::make_unique<Weigeringen>();
    }
    void stopIngebouwd() {
        m_weigeringen.reset();
        stopWolk();
    }

    std::shared_ptr<FirestoreBewaarplaats> bewaarplaats() {
        Documentdatabank* db = m_db.get();
        return std::make_shared<FirestoreBewaarplaats>(
            m_uid, Schooljaar{2025}, [db]() -> Documentdatabank& { return *db; }, m_weigeringen.get());
    }
    std::unique_ptr<Administratie> store() {
        Leerkracht leerkracht;
        leerkracht.id = m_uid;
        return std::make_unique<Administratie>(bewaarplaats(), leerkracht,
                                               std::make_shared<GeenBestandsopslag>(), &m_doelen, m_klok,
                                               m_voorkeuren);
    }
};
