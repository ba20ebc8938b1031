/*
 * Words an arrow's tool tip: the end of the list without a target, otherwise the target's title
 * and whether stepping saves or must wait.
 */
#include "Tarsendo/Bibliotheek/Bladpijl.h"

using namespace Qt::StringLiterals;

QString Bladpijl::hulptekst() const {
    if (!doel)
        return richting == u"Vorige"_s ? u"Dit is het eerste werk in de lijst"_s
                                       : u"Dit is het laatste werk in de lijst"_s;
    const QString titel = doel->titel.isEmpty() ? u"zonder titel"_s : doel->titel;
    return richting + u": "_s + titel +
           (kan ? u" — bewaart wat je wijzigde"_s : u" — vul eerst titel en componist in"_s);
}
