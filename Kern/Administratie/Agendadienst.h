#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// Asks the server to read the followed calendars again.
class Agendadienst {
public:
    virtual ~Agendadienst() = default;

    // One calendar, or all without an id. Nothing when the server took the request, else a Dutch
    // sentence to show; never throws.
    virtual QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> agendaId,
                                                               bool dwingen) = 0;
};
