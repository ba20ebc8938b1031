/*
 * Gives nothing for a signed-in teacher, else the session's non-empty message or, also for a null
 * session, a fixed sentence.
 */
#include "Tarsendo/Toegang/Accountvereist.h"

#include "Diensten/Sessie.h"

std::optional<QString> Accountvereist::ontbreekt(const Sessie* sessie) {
    if (sessie && sessie->status().leerkracht())
        return std::nullopt;
    if (sessie)
        if (auto melding = sessie->status().melding(); melding && !melding->isEmpty())
            return melding;
    return QStringLiteral("Je bent niet aangemeld.");
}
