#pragma once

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
    // Nothing when every request left or waits for the network; else the reason. Never throws.
    virtual QCoro::Task<std::optional<QString>> stuurLesmomentvragen(QList<Lesmomentvraag> vragen) = 0;
    // The last job handed over only got queued because there is no network.
    virtual bool laatsteWacht() const = 0;
};
