#pragma once

#include "Kern/Lessen/Les.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// What a group lesson mail's sender answers: the records of the mails that left (also when a later
// part failed), the reason of a failure, and whether its last job only got queued.
struct Groepsuitkomst {
    QList<Les::Verstuurd> verstuurd;
    std::optional<QString> reden;
    bool wacht = false;

    // The sender of one group lesson mail, with its addressing bound in.
    using Verzender = std::function<QCoro::Task<Groepsuitkomst>()>;
};
