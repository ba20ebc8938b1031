/*
 * Chooses both texts by `soort`: `teKort` has its own, and `lukteNiet` gets the general one.
 */
#include "Geluid/Inkortfout.h"

QString Inkortfout::melding() const {
    switch (soort) {
    case teKort:
        return QStringLiteral("Wat overblijft is te kort om te bewaren.");
    case lukteNiet:
        break;
    }
    return QStringLiteral("De opname kon niet ingekort worden.");
}

const char* Inkortfout::what() const noexcept {
    return soort == teKort ? "Inkortfout: te kort" : "Inkortfout: lukte niet";
}
