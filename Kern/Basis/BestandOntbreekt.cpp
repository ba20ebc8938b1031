/*
 * Keeps the same fixed sentence as a QString and as a literal, so `what()` allocates nothing.
 */
#include "Kern/Basis/BestandOntbreekt.h"

using namespace Qt::StringLiterals;

QString BestandOntbreekt::melding() const {
    return u"Dit bestand staat niet (meer) in de opslag."_s;
}

const char* BestandOntbreekt::what() const noexcept {
    return "Dit bestand staat niet (meer) in de opslag.";
}
