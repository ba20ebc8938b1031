#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// Asks the server to read subscribed calendars again.
class Agendadienst {
public:
    virtual ~Agendadienst() = default;

    // One calendar, or all without an id. Never throws: a failure text, or none.
    virtual QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> agendaId,
                                                               bool dwingen) = 0;
};
