/*
 * Builds the proof for the sign-in service from what the platform returned, turning bytes into
 * text, and joins the parts of the name.
 */
#include "Diensten/AppleBewijs.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// The conversion happens on assignment to the QString, so hasError is asked only afterwards. Being
// stateless, the decoder does not hold back a sequence cut off at the end for a next call.
std::optional<QString> alsUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return tekst;
}

} // namespace

std::optional<AppleBewijs> AppleBewijs::uitAutorisatie(const Appleautorisatie& autorisatie,
                                                       const QString& nonce) {
    if (!autorisatie.appleIdReferentie || !autorisatie.identiteitstoken)
        return std::nullopt;
    const std::optional<QString> token = alsUtf8(*autorisatie.identiteitstoken);
    if (!token)
        return std::nullopt;
    AppleBewijs bewijs;
    bewijs.idToken = *token;
    bewijs.nonce = nonce;
    // A code that is not valid UTF-8 is merely left out, while an unreadable token refuses the
    // whole proof.
    if (autorisatie.autorisatiecode)
        bewijs.autorisatiecode = alsUtf8(*autorisatie.autorisatiecode);
    bewijs.naam = autorisatie.naam;
    bewijs.email = autorisatie.email;
    return bewijs;
}

QString AppleBewijs::volledigeNaam() const {
    if (!naam)
        return {};
    QStringList delen;
    if (naam->voornaam)
        delen << *naam->voornaam;
    if (naam->familienaam)
        delen << *naam->familienaam;
    return delen.join(u' ');
}
