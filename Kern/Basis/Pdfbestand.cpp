/*
 * Reads and writes through `Uitvoerbestand`, dropping the content type found on reading.
 */
#include "Kern/Basis/Pdfbestand.h"

#include "Kern/Basis/Uitvoerbestand.h"

Pdfbestand Pdfbestand::lees(const QString& pad) {
    return {Uitvoerbestand::lees(pad).data};
}

bool Pdfbestand::schrijf(const QString& pad) const {
    return Uitvoerbestand{data, Uitvoerbestand::pdf}.schrijf(pad);
}
