/*
 * Makes random texts from a fixed alphabet and their digest, for one sign-in request at a time.
 */
#include "Diensten/AppleNonce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

QString AppleNonce::alfabet() {
    return u"0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._"_s;
}

QString AppleNonce::maak(int lengte) {
    const QString tekens = alfabet();
    QString uit;
    // A negative length gives an empty text: the loop does not run, and reserve gets zero.
    uit.reserve(qMax(0, lengte));
    for (int i = 0; i < lengte; ++i)
        uit += tekens.at(int(QRandomGenerator::system()->bounded(quint32(tekens.size()))));
    return uit;
}

QString AppleNonce::sha256(const QString& tekst) {
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha256).toHex());
}
