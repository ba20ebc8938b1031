/*
 * Asks the server function for a pupil's preview token and builds the portal address around it,
 * refusing a reply that yields no valid URL.
 */
#include "Diensten/Ouderportaalvoorbeeld.h"

#include "Diensten/Functiefout.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Ouderportaalvoorbeeld {

QCoro::Task<QUrl> adres(QString leerlingId, Serverfunctie functie, QString site) {
    const QJsonObject inhoud{{u"actie"_s, u"voorbeeldtoegang"_s}, {u"leerlingId"_s, leerlingId}};
    QCoro::Task<QJsonObject> oproep =
        roepServerfunctieAan(u"ouderportaal"_s, inhoud, true, std::move(functie));
    const QJsonObject antwoord = co_await std::move(oproep);
    const QJsonValue token = antwoord.value(u"voorbeeld"_s);
    if (!token.isString())
        throw Functiefout(mislukt);
    // StrictMode makes a token with characters illegal in a URL give an invalid address instead of
    // a repaired one.
    const QUrl url(site + u"/ouders#voorbeeld="_s + token.toString(), QUrl::StrictMode);
    if (!url.isValid())
        throw Functiefout(mislukt);
    co_return url;
}

} // namespace Ouderportaalvoorbeeld
