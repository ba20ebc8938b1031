#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a mail service answers for one hand-over: the reason when it failed, and whether the mail only
// got queued. Each send reads its own answer, so two sends at once never mix up their outcomes.
struct Verzendantwoord {
    // Reports (done, total) of a job that sends several mails; may be called from any thread.
    using Voortgang = std::function<void(qint64 gedaan, qint64 totaal)>;

    std::optional<QString> reden;
    // Left in the outbox: it goes once there is a network (or a server) to take it.
    bool wacht = false;
    // With `wacht`, why the mail does not leave once the computer is online, as a clause ("versturen
    // kan pas met …"); none when the network is all it waits for.
    std::optional<QString> wachtreden = std::nullopt;

    static Verzendantwoord vertrokken() { return {}; }
    static Verzendantwoord klaargezet(std::optional<QString> wachtreden = std::nullopt) {
        return {std::nullopt, true, std::move(wachtreden)};
    }
    static Verzendantwoord mislukt(QString reden) { return {std::move(reden), false, std::nullopt}; }

    bool gelukt() const { return !reden; }
    bool operator==(const Verzendantwoord&) const = default;
};
