/*
 * Derives a text key from what the goal editor is asked to edit.
 */
#include "Tarsendo/Jaarplannen/Doelbewerking.h"

using namespace Qt::StringLiterals;

QString Doelbewerking::identiteit() const {
    if (geval == Geval::doel)
        return id;
    // Grade 2 without a direction gives "nieuw-2-".
    return u"nieuw-"_s + QString::number(graad) + u"-"_s + richting.value_or(QString());
}
