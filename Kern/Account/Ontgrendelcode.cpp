#include "Kern/Account/Ontgrendelcode.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

bool Ontgrendelcode::isGeldig(const QString& code) {
    // Four ASCII digits are four UTF-16 units; anything with a combining mark, a line break or a digit
    // of another script is longer or falls outside '0'–'9'.
    if (code.size() != 4)
        return false;
    for (QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString Ontgrendelcode::hash(const QString& code, const QString& uid) {
    // The digests in the account documents of every device only verify with this prefix: never change it.
    const QString tekst = u"vorkelandismutraqonez:"_s + uid + u':' + code;
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha256).toHex());
}

namespace {

// The digest this program's first versions stored: a code chosen then still opens the lock, until it
// is chosen again and stored in the shared form.
QString eerdereHash(const QString& code, const QString& uid) {
    const QString tekst = u"palvaro-ontgrendelcode"_s + uid + u':' + code;
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

bool Ontgrendelcode::klopt(const QString& code, const Leerkracht& leerkracht) {
    if (!isGeldig(code) || !leerkracht.ontgrendelcode)
        return false;
    const QString& bewaard = *leerkracht.ontgrendelcode;
    return bewaard == hash(code, leerkracht.id) || bewaard == eerdereHash(code, leerkracht.id);
}
