/*
 * Carries a sign-in through Apple's web page from request to proof. vraagBewijs draws a nonce and
 * a state, builds the address, waits for the window to come back with an answer and has
 * leesAntwoord check it. The state must return unchanged, which ties the answer to this request.
 * Of the nonce only the digest travels in the address, while the raw text goes into the proof.
 * Failures leave as exceptions, so a returned proof has a token field.
 */
#include "Diensten/AppleViaWeb.h"

#include "Diensten/Aanmeldfout.h"
#include "Diensten/Aanmeldingafgebroken.h"
#include "Diensten/AppleNonce.h"
#include "Diensten/Websessie.h"
#include "Kern/Basis/Productsite.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

AppleViaWeb::Instellingen AppleViaWeb::Instellingen::standaard() {
    return {u"be.tarsendo.web"_s, Productsite::adres(), u"tarsendo"_s, u"https://appleid.apple.com"_s};
}

QUrl AppleViaWeb::autorisatieadres(const Instellingen& instellingen, bool metNaam, const QString& state,
                                   const QString& raweNonce) {
    QUrl adres(instellingen.autorisatiepunt + u"/auth/authorize"_s);
    // Without a scheme there is no page to open; the empty address is what vraagBewijs tests for.
    if (!adres.isValid() || adres.scheme().isEmpty())
        return {};
    QUrlQuery vraag;
    vraag.addQueryItem(u"client_id"_s, instellingen.clientId);
    vraag.addQueryItem(u"redirect_uri"_s, instellingen.site + u"/api/apple"_s);
    vraag.addQueryItem(u"response_type"_s, u"code id_token"_s);
    // Apple posts its answer to the site as a form, which it requires as soon as the name or the
    // address is asked.
    vraag.addQueryItem(u"response_mode"_s, u"form_post"_s);
    vraag.addQueryItem(u"state"_s, state);
    vraag.addQueryItem(u"nonce"_s, AppleNonce::sha256(raweNonce));
    if (metNaam)
        vraag.addQueryItem(u"scope"_s, u"name email"_s);
    // Every reserved character encoded, so a value can never add a parameter of its own.
    QString gecodeerd;
    for (const auto& [naam, waarde] : vraag.queryItems(QUrl::FullyDecoded)) {
        if (!gecodeerd.isEmpty())
            gecodeerd += u'&';
        // A space becomes %20, so "code id_token" is sent as code%20id_token, and the colon and
        // slashes of the return address are encoded too.
        gecodeerd += QString::fromLatin1(QUrl::toPercentEncoding(naam)) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(waarde));
    }
    adres.setQuery(gecodeerd, QUrl::StrictMode);
    return adres;
}

QList<QPair<QString, QString>> AppleViaWeb::antwoordvelden(const QUrl& terug) {
    QList<QPair<QString, QString>> velden;
    const QString vraag = terug.query(QUrl::FullyEncoded);
    if (vraag.isEmpty())
        return velden;
    // Splitting comes before decoding: an encoded & or = inside a value stays part of it. From
    // "state=x&code&state=y&user=" come state with x and user with an empty text; code has no
    // equals sign and the second state is a repeat.
    for (const QString& deel : vraag.split(u'&')) {
        const qsizetype is = deel.indexOf(u'=');
        if (is < 0)
            continue; // a name without a value counts as missing
        const QString naam = QUrl::fromPercentEncoding(deel.left(is).toUtf8());
        const QString waarde = QUrl::fromPercentEncoding(deel.mid(is + 1).toUtf8());
        const bool bekend = std::any_of(velden.cbegin(), velden.cend(),
                                        [&naam](const auto& veld) { return veld.first == naam; });
        if (!bekend)
            velden.append({naam, waarde});
    }
    return velden;
}

namespace {

// Keeps a missing field apart from an empty one, which the plain text could not.
std::optional<QString> veld(const QList<QPair<QString, QString>>& velden, const QString& naam) {
    for (const auto& [n, w] : velden)
        if (n == naam)
            return w;
    return std::nullopt;
}

// An optional text member: absent or null gives nothing; another type makes the whole value unreadable.
bool leesTekst(const QJsonObject& object, const QString& sleutel, std::optional<QString>& uit) {
    const QJsonValue waarde = object.value(sleutel);
    if (waarde.isUndefined() || waarde.isNull())
        return true;
    if (!waarde.isString())
        return false;
    uit = waarde.toString();
    return true;
}

// The "user" JSON Apple adds at the first sign-in: the name and the address, or neither when unreadable.
void leesGebruiker(const QString& tekst, AppleBewijs& bewijs) {
    // Both values are collected first and written to the proof at the very end, so one member of a
    // wrong type leaves name and address both unset. The sign-in itself goes on without them, as
    // the token does not depend on this text.
    const QJsonDocument document = QJsonDocument::fromJson(tekst.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    std::optional<QString> email;
    if (!leesTekst(object, u"email"_s, email))
        return;
    std::optional<AppleBewijs::Naam> naam;
    const QJsonValue naamwaarde = object.value(u"name"_s);
    if (naamwaarde.isObject()) {
        AppleBewijs::Naam n;
        if (!leesTekst(naamwaarde.toObject(), u"firstName"_s, n.voornaam) ||
            !leesTekst(naamwaarde.toObject(), u"lastName"_s, n.familienaam))
            return;
        naam = n;
    } else if (!naamwaarde.isUndefined() && !naamwaarde.isNull()) {
        return;
    }
    bewijs.email = email;
    bewijs.naam = naam;
}

} // namespace

AppleBewijs AppleViaWeb::leesAntwoord(const QUrl& terug, const QString& state, const QString& raweNonce) {
    const auto velden = antwoordvelden(terug);
    if (const auto fout = veld(velden, u"error"_s)) {
        // Closing Apple's page is the teacher's own choice and gets its own exception, so a caller
        // can tell it from a refusal.
        if (*fout == u"user_cancelled_authorize"_s)
            throw Aanmeldingafgebroken();
        throw Aanmeldfout::anders(u"Apple weigerde de aanmelding ("_s + *fout + u")."_s);
    }
    const auto terugState = veld(velden, u"state"_s);
    if (!terugState || *terugState != state)
        throw Aanmeldfout::geenToken(u"Apple"_s);
    const auto token = veld(velden, u"id_token"_s);
    if (!token)
        throw Aanmeldfout::geenToken(u"Apple"_s);
    AppleBewijs bewijs;
    bewijs.idToken = *token;
    bewijs.nonce = raweNonce;
    bewijs.autorisatiecode = veld(velden, u"code"_s);
    if (const auto gebruiker = veld(velden, u"user"_s))
        leesGebruiker(*gebruiker, bewijs);
    return bewijs;
}

// `sessie` is held by reference and must outlive the wait; the settings are a copy of the
// coroutine's own.
QCoro::Task<AppleBewijs> AppleViaWeb::vraagBewijs(bool metNaam, Websessie& sessie,
                                                  Instellingen instellingen) {
    // Two separate draws: the state goes out readable, the raw nonce does not.
    const QString nonce = AppleNonce::maak(32);
    const QString state = AppleNonce::maak(32);
    const QUrl adres = autorisatieadres(instellingen, metNaam, state, nonce);
    if (!adres.isValid() || adres.isEmpty())
        throw Aanmeldfout::geenToken(u"Apple"_s);
    // The window gets the scheme with its colon, "voorbeeld:" for the scheme "voorbeeld".
    const QString schema = instellingen.terugschema + u':';
    QCoro::Task<QUrl> venster = sessie.open(adres, schema);
    const QUrl terug = co_await std::move(venster);
    AppleBewijs bewijs = leesAntwoord(terug, state, nonce);
    co_return bewijs;
}
