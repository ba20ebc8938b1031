#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a Sign in with Apple request hands back, as the platform gives it: the kind of credential,
// the identity token and authorisation code as bytes, the name and the address Apple shared.
struct Appleautorisatie {
    struct Naam {
        std::optional<QString> voornaam;
        std::optional<QString> familienaam;
        bool operator==(const Naam&) const = default;
    };

    bool appleIdReferentie = true; // false: another kind of credential
    std::optional<QByteArray> identiteitstoken;
    std::optional<QByteArray> autorisatiecode;
    std::optional<Naam> naam;
    std::optional<QString> email;
};

// The proof of a Sign in with Apple with which the sign-in service signs in or revokes the permission.
struct AppleBewijs {
    using Naam = Appleautorisatie::Naam;

    QString idToken;
    QString nonce; // the raw nonce whose digest went with the request; empty when there is none
    std::optional<QString> autorisatiecode;
    std::optional<Naam> naam;
    std::optional<QString> email;

    // Nothing without an Apple ID credential or without a token that is valid UTF-8.
    static std::optional<AppleBewijs> uitAutorisatie(const Appleautorisatie& autorisatie,
                                                     const QString& nonce);
    // The given name and the family name that are present, joined by one space.
    QString volledigeNaam() const;

    bool operator==(const AppleBewijs&) const = default;
};
