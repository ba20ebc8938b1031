#pragma once

#include "Kern/Administratie/Verzendantwoord.h"
#include "Kern/Lessen/Lesmomentvraag.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// Asking families which lesson moments suit them: the link a family opens to answer, and handing the
// composed requests over for delivery.
class Lesmomentvraagdienst {
public:
    virtual ~Lesmomentvraagdienst() = default;

    // The page on which a family answers the request, or nothing when no link can be made.
    virtual std::optional<QUrl> vraaglink(const QString& id) const = 0;
    // Whether every request left or waits in the outbox, else the reason. Never throws. `voortgang`
    // hears (done, total) over all requests of the call.
    virtual QCoro::Task<Verzendantwoord> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                              Verzendantwoord::Voortgang voortgang = {}) = 0;
    // The last job handed over only got queued; read it at once after a send.
    virtual bool laatsteWacht() const = 0;
};
