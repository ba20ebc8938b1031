/*
 * Gives the cancelled sign-in its Dutch sentence for the teacher.
 */
#include "Diensten/Aanmeldingafgebroken.h"

using namespace Qt::StringLiterals;

QString Aanmeldingafgebroken::melding() const {
    return u"De aanmelding werd afgebroken."_s;
}
