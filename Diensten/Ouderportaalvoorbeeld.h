#pragma once

#include "Diensten/Serverfunctie.h"
#include "Kern/Basis/Productsite.h"

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

// The address at which the parent portal of one pupil shows as the family sees it, with the real
// data: the server hands out a preview token for the pupil's id, the portal reads it from the
// fragment. The token is a secret of its own: it is never written to the console.
namespace Ouderportaalvoorbeeld {

inline const QString mislukt = QStringLiteral("Het voorbeeld kon niet geopend worden. Probeer het opnieuw.");

// `site` + "/ouders#voorbeeld=" + the token, appended unchanged. Throws the caller's errors as they
// come (a `LeesbareFout` where it has a sentence), and a `Functiefout` with `mislukt` for a reply
// without a text "voorbeeld".
QCoro::Task<QUrl> adres(QString leerlingId, Serverfunctie functie = Serverfunctie::standaard(),
                        QString site = Productsite::adres());

} // namespace Ouderportaalvoorbeeld
