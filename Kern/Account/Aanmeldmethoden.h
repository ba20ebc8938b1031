#pragma once

#include <QString>

#include <optional>

// The sign-in methods of the signed-in account.
struct Aanmeldmethoden {
    bool apple = false;
    bool google = false;
    std::optional<QString> wachtwoordadres; // the address of the e-mail-and-password sign-in

    bool wachtwoord() const { return wachtwoordadres.has_value(); }

    bool operator==(const Aanmeldmethoden&) const = default;
};
