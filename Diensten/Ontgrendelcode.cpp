/*
 * Checks the shape of a typed code, digests it together with the account id, and compares the
 * result with the digest the account stores.
 */
#include "Diensten/Ontgrendelcode.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

bool Ontgrendelcode::isGeldig(const QString& code) {
    if (code.size() != 4)
        return false;
    for (QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString Ontgrendelcode::hash(const QString& code, const QString& uid) {
    // Stored digests only verify with this same prefix: never change it.
    const QString tekst = u"palvaro-ontgrendelcode"_s + uid + u':' + code;
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool Ontgrendelcode::klopt(const QString& code, const Leerkracht& leerkracht) {
    // Without a stored digest no code matches; the shape test comes first, so malformed input is
    // never hashed.
    return isGeldig(code) && leerkracht.ontgrendelcode &&
           *leerkracht.ontgrendelcode == hash(code, leerkracht.id);
}
