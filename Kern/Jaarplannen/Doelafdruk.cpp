/*
 * Words a printed goal's status from the items that treat it.
 */
#include "Kern/Jaarplannen/Doelafdruk.h"

#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

QString Doelafdruk::status() const {
    return gedekt() ? u"in: "_s + items.join(Weergave::deelscheiding) : u"nog niet behandeld"_s;
}
