#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Google sign-in for a desktop program: Google's page in the browser answers at a loopback address
// with a one-time code, which is exchanged for the ID and access tokens (with a proof key, so a code
// caught by another program is of no use to it).
namespace GoogleViaWeb {

struct Tokens {
    QString idToken;
    QString accessToken;
    bool operator==(const Tokens&) const = default;
};

inline constexpr auto autorisatiepunt = "https://accounts.google.com/o/oauth2/v2/auth";
inline constexpr auto tokenpunt = "https://oauth2.googleapis.com/token";

// The S256 challenge of a verifier: unpadded base64url of its SHA-256.
QString uitdaging(const QString& verifier);
QUrl autorisatieadres(const QString& clientId, const QString& terugadres, const QString& state,
                      const QString& verifier);
// The one-time code in Google's answer. Throws Aanmeldingafgebroken when the teacher declined,
// Aanmeldfout otherwise.
QString leesAntwoord(const QUrl& terug, const QString& state);
// The form body that exchanges the code for tokens.
QByteArray tokenverzoek(const QString& clientId, const QString& terugadres, const QString& code,
                        const QString& verifier);
// The tokens in the exchange's JSON answer. Throws Aanmeldfout geenToken "Google" without an ID token.
Tokens leesTokens(const QByteArray& json);

} // namespace GoogleViaWeb
