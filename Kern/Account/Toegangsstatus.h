#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QString>

#include <optional>
#include <variant>

// The access status of the session, on which the access gate routes.
class Toegangsstatus {
public:
    struct NietAangemeld {
        bool operator==(const NietAangemeld&) const = default;
    };
    struct Bezig {
        bool operator==(const Bezig&) const = default;
    };
    struct Mislukt {
        QString melding;
        bool operator==(const Mislukt&) const = default;
    };

    static Toegangsstatus nietAangemeld() { return Toegangsstatus(NietAangemeld{}); }
    static Toegangsstatus bezig() { return Toegangsstatus(Bezig{}); }
    static Toegangsstatus toegelaten(Leerkracht leerkracht) { return Toegangsstatus(std::move(leerkracht)); }
    static Toegangsstatus mislukt(QString melding) { return Toegangsstatus(Mislukt{std::move(melding)}); }

    bool isNietAangemeld() const { return std::holds_alternative<NietAangemeld>(m_stand); }
    bool isBezig() const { return std::holds_alternative<Bezig>(m_stand); }
    bool isMislukt() const { return std::holds_alternative<Mislukt>(m_stand); }
    // The message of a failed sign-in; nothing in every other status.
    std::optional<QString> melding() const;
    // The account record of `toegelaten`; nothing in every other status.
    std::optional<Leerkracht> leerkracht() const;
    bool magWerken() const { return std::holds_alternative<Leerkracht>(m_stand); }

    // Same status with equal contents: a new account snapshot that differs in any field is a change.
    bool operator==(const Toegangsstatus&) const = default;

private:
    using Stand = std::variant<NietAangemeld, Bezig, Leerkracht, Mislukt>;
    explicit Toegangsstatus(Stand stand) : m_stand(std::move(stand)) {}
    Stand m_stand;
};
