#pragma once

#include <QString>

#include <optional>
#include <variant>

// Why a send of portal invitations stopped, as the teacher reads it.
struct Uitnodigingsfout {
    QString bericht;

    bool operator==(const Uitnodigingsfout&) const = default;
};

// A send of portal invitations that was handed over: how many addresses, and whether a job only got
// queued (then it is not sent yet, and `wachtreden` may say why beyond the network).
struct Uitnodigingsverzending {
    qint64 aantal = 0;
    bool wacht = false;
    std::optional<QString> wachtreden;

    bool operator==(const Uitnodigingsverzending&) const = default;
};

using Uitnodigingsuitkomst = std::variant<Uitnodigingsverzending, Uitnodigingsfout>;
