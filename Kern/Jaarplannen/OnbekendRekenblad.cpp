/*
 * Gives the user a message that names the columns each kind of spreadsheet needs, and gives
 * `what()` a fixed literal that needs no allocation.
 */
#include "Kern/Jaarplannen/OnbekendRekenblad.h"

using namespace Qt::StringLiterals;

QString OnbekendRekenblad::melding() const {
    return u"De app herkent dit rekenblad niet. Een bestand met sjablonen heeft een kolom Sjabloon, een "
           u"bestand met "
           u"eigen leerplandoelen de kolommen Graad en Tekst. Begin van een voorbeeldrekenblad: daar staan "
           u"de "
           u"kolommen al in."_s;
}

const char* OnbekendRekenblad::what() const noexcept {
    return "De app herkent dit rekenblad niet.";
}
