#pragma once

#include "Kern/Administratie/Agendadienst.h"

// Without an account no server reads the calendars: the refresh asks nothing and says so, rather
// than answering as if the calendars were brought up to date.
class GeenAgendadienst : public Agendadienst {
public:
    static inline const QString melding =
        QStringLiteral("Bijwerken kan hier niet: daarvoor is een account in de cloud nodig.");

    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> agendaId,
                                                       bool dwingen) override;
};
