#pragma once

#include "Kern/Administratie/Lesmomentvraagdienst.h"

// The request service without an account: no links, nothing sent.
class GeenLesmomentvraagdienst : public Lesmomentvraagdienst {
public:
    static inline const QString melding = QStringLiteral("Versturen kan hier niet.");

    std::optional<QUrl> vraaglink(const QString&) const override { return std::nullopt; }
    QCoro::Task<std::optional<QString>> stuurLesmomentvragen(QList<Lesmomentvraag> vragen) override;
    bool laatsteWacht() const override { return false; }
};
