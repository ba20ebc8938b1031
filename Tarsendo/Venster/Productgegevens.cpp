/*
 * Gives the program's fixed settings; version and build come from macros set at compile time.
 */
#include "Tarsendo/Venster/Productgegevens.h"

#include "Kern/Basis/Productsite.h"

using namespace Qt::StringLiterals;

namespace Productgegevens {

QString webadres() {
    return Productsite::adres();
}

QString ondersteuningsadres() {
    return u"hulp@palvaro.be"_s;
}

QString versie() {
#ifdef PALVARO_VERSIE
    return QStringLiteral(PALVARO_VERSIE);
#else
    return u"?"_s;
#endif
}

QString bouw() {
#ifdef PALVARO_BOUW
    // A macro that is defined but empty counts as unknown too.
    const QString bouw = QStringLiteral(PALVARO_BOUW);
    return bouw.isEmpty() ? u"?"_s : bouw;
#else
    return u"?"_s;
#endif
}

} // namespace Productgegevens
