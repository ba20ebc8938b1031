/*
 * Builds the requests of an OAuth sign-in with a proof key and reads the answers to them; sending
 * them is left to the caller. The order is autorisatieadres, leesAntwoord, tokenverzoek,
 * leesTokens. Nothing is remembered between the calls, so the caller keeps `state` for the second
 * step, and the same client id, return address and verifier for the third.
 */
#include "Diensten/GoogleViaWeb.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"
#include "Diensten/AppleViaWeb.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Names and values are encoded separately, so a "&" or "=" inside a value cannot split a field;
// the spaces in "openid email profile" become %20.
QString gecodeerd(const QList<QPair<QString, QString>>& velden) {
    QString uit;
    for (const auto& [naam, waarde] : velden) {
        if (!uit.isEmpty())
            uit += u'&';
        uit += QString::fromLatin1(QUrl::toPercentEncoding(naam)) + u'=' +
               QString::fromLatin1(QUrl::toPercentEncoding(waarde));
    }
    return uit;
}

// The first match wins; a field present but empty gives an empty string, not nullopt.
std::optional<QString> veld(const QList<QPair<QString, QString>>& velden, const QString& naam) {
    for (const auto& [n, w] : velden)
        if (n == naam)
            return w;
    return std::nullopt;
}

} // namespace

QString GoogleViaWeb::uitdaging(const QString& verifier) {
    // The 32 bytes of the digest make 44 base64 characters, 43 once the padding is dropped.
    const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl GoogleViaWeb::autorisatieadres(const QString& clientId, const QString& terugadres, const QString& state,
                                    const QString& verifier) {
    QUrl adres(QString::fromLatin1(autorisatiepunt));
    // Only the challenge travels through the browser; the verifier itself waits for tokenverzoek.
    // The query is already encoded, and StrictMode takes it so, where DecodedMode would turn %20
    // into %2520.
    adres.setQuery(gecodeerd({{u"client_id"_s, clientId},
                              {u"redirect_uri"_s, terugadres},
                              {u"response_type"_s, u"code"_s},
                              {u"scope"_s, u"openid email profile"_s},
                              {u"state"_s, state},
                              {u"code_challenge"_s, uitdaging(verifier)},
                              {u"code_challenge_method"_s, u"S256"_s}}),
                   QUrl::StrictMode);
    return adres;
}

QString GoogleViaWeb::leesAntwoord(const QUrl& terug, const QString& state) {
    const auto velden = AppleViaWeb::antwoordvelden(terug);
    // Looked at first, as an answer with an error brings no code and would otherwise end as
    // geenToken.
    if (const auto fout = veld(velden, u"error"_s)) {
        if (*fout == u"access_denied"_s)
            throw Aanmeldingafgebroken();
        throw Aanmeldfout::anders(u"Google weigerde de aanmelding ("_s + *fout + u")."_s);
    }
    const auto terugState = veld(velden, u"state"_s);
    const auto code = veld(velden, u"code"_s);
    // A `state` other than the one sent means the answer belongs to another request, so its code
    // is not used.
    if (!terugState || *terugState != state || !code || code->isEmpty())
        throw Aanmeldfout::geenToken(u"Google"_s);
    return *code;
}

QByteArray GoogleViaWeb::tokenverzoek(const QString& clientId, const QString& terugadres, const QString& code,
                                      const QString& verifier) {
    // The return address must equal the one in autorisatieadres, and the verifier must be the one
    // its challenge was made from, or the exchange is refused.
    return gecodeerd({{u"grant_type"_s, u"authorization_code"_s},
                      {u"code"_s, code},
                      {u"client_id"_s, clientId},
                      {u"redirect_uri"_s, terugadres},
                      {u"code_verifier"_s, verifier}})
        .toUtf8();
}

GoogleViaWeb::Tokens GoogleViaWeb::leesTokens(const QByteArray& json) {
    // Unreadable JSON gives an empty object and so empty strings, which ends in the same geenToken
    // as a missing ID token. An empty access token is let through.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    Tokens tokens{object.value(u"id_token"_s).toString(), object.value(u"access_token"_s).toString()};
    if (tokens.idToken.isEmpty())
        throw Aanmeldfout::geenToken(u"Google"_s);
    return tokens;
}
