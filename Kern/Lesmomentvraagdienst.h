#pragma once

#include "Kern/Lesmomentvraag.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// Asking families which lesson moments suit them, by mail with a link to a form.
class Lesmomentvraagdienst {
public:
    virtual ~Lesmomentvraagdienst() = default;

    virtual std::optional<QUrl> vraaglink(const QString& id) const = 0;
    // Never throws: a failure text, or none when every request left or waits to leave.
    virtual QCoro::Task<std::optional<QString>> stuurLesmomentvragen(QList<Lesmomentvraag> vragen) = 0;
    virtual bool laatsteWacht() const = 0;
};
