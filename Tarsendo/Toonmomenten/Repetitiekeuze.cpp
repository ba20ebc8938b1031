/*
 * Gives each sheet request a text key; a new one without recital or participant yields
 * "nieuw-los-".
 */
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"

using namespace Qt::StringLiterals;

QString Repetitiekeuze::id() const {
    if (repetitie)
        return repetitie->id;
    return u"nieuw-"_s + toonmomentId.value_or(u"los"_s) + u'-' + inplannen.value_or(QString());
}
