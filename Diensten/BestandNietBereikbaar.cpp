/*
 * Gives the same Dutch sentence twice, as text for the reader and as a plain string for code that
 * knows only std::exception.
 */
#include "Diensten/BestandNietBereikbaar.h"

using namespace Qt::StringLiterals;

QString BestandNietBereikbaar::melding() const {
    return u"Dit bestand staat niet op dit toestel, en zonder internet kan het niet opgehaald worden."_s;
}

const char* BestandNietBereikbaar::what() const noexcept {
    return "Dit bestand staat niet op dit toestel, en zonder internet kan het niet opgehaald worden.";
}
