/*
 * Rewrites Dutch error sentences by literal replacement, so a sentence without these exact phrases
 * comes back unchanged.
 */
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include "Kern/Administratie/Administratie.h"

using namespace Qt::StringLiterals;

namespace Verbindingszin {

QString waar(const QString& zin, const Administratie* administratie) {
    if (!administratie || !administratie->linkreden())
        return zin;
    QString tekst = zin;
    tekst.replace(u" opgehaald worden"_s, u" gelezen worden"_s);
    tekst.replace(u" Kijk de verbinding na en probeer opnieuw."_s, u" Probeer opnieuw."_s);
    // The leading space is part of the match, so no double space stays behind.
    tekst.replace(u" Controleer de verbinding."_s, QString());
    return tekst;
}

} // namespace Verbindingszin
