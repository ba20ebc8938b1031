/*
 * Lets the request flow run without an account: the link is absent and a send ends in a failed
 * answer.
 */
#pragma once

#include "Kern/Administratie/Lesmomentvraagdienst.h"

// The request service without an account: no links, nothing sent.
class GeenLesmomentvraagdienst : public Lesmomentvraagdienst {
public:
    // The reason carried by that answer.
    static inline const QString melding = QStringLiteral("Versturen kan hier niet.");

    std::optional<QUrl> vraaglink(const QString&) const override { return std::nullopt; }
    QCoro::Task<Verzendantwoord> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                      Verzendantwoord::Voortgang voortgang = {}) override;
    // Nothing is ever queued, so this holds after a send too.
    bool laatsteWacht() const override { return false; }
};
