/*
 * Tries the texts as they are first, so that equal ones need no normalised copies.
 */
#include "Kern/Basis/Tekstgelijkheid.h"

#include <QString>

bool zelfdeTekst(QStringView a, QStringView b) {
    if (a == b)
        return true;
    return a.toString().normalized(QString::NormalizationForm_C) ==
           b.toString().normalized(QString::NormalizationForm_C);
}
