/*
 * Filters texts one UTF-16 unit at a time in a single pass, with `isStuurteken` deciding what is
 * dropped.
 */
#include "Kern/Basis/Stuurtekens.h"

#include "Kern/Basis/Bijsnijden.h"

#include <QChar>

namespace Stuurtekens {

bool isStuurteken(char32_t teken) {
    return QChar::category(teken) == QChar::Other_Control && teken != U'\t' &&
           !Bijsnijden::isRegeleinde(teken);
}

// Every control character lies in the Basic Multilingual Plane, and none is half of a surrogate pair.
QString weg(QStringView tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar teken : tekst)
        if (!isStuurteken(teken.unicode()))
            uit.append(teken);
    return uit;
}

QString opEenRegel(QStringView tekst) {
    QString uit;
    uit.reserve(tekst.size());
    // A break is only remembered, and becomes a space once a kept character follows text. So
    // "\ta\t\tb\t" gives "a b", and a control character between two tabs does not split their run.
    bool scheiding = false;
    for (const QChar teken : tekst) {
        const char32_t t = teken.unicode();
        if (t == U'\t' || Bijsnijden::isRegeleinde(t)) {
            scheiding = true;
        } else if (!isStuurteken(t)) {
            if (scheiding && !uit.isEmpty())
                uit.append(u' ');
            uit.append(teken);
            scheiding = false;
        }
    }
    return uit;
}

} // namespace Stuurtekens
