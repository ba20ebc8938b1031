/*
 * Builds the pending requests and the text that identifies them. Equality compares that text, so
 * whatever has to tell two requests apart must be part of it.
 */
#include "Tarsendo/Leerlingen/Leerlingvraag.h"

using namespace Qt::StringLiterals;

Leerlingvraag Leerlingvraag::inschrijven(QStringList ids, Schooljaar jaar) {
    return {Soort::inschrijven, std::move(ids), jaar};
}

// The year stays at its default and is left out of the id as well.
Leerlingvraag Leerlingvraag::archiveren(QStringList ids) {
    return {Soort::archiveren, std::move(ids), {}};
}

Leerlingvraag Leerlingvraag::lesmomenten(QStringList ids, Schooljaar jaar) {
    return {Soort::lesmomenten, std::move(ids), jaar};
}

Leerlingvraag Leerlingvraag::opvragen(QStringList ids, Schooljaar jaar) {
    return {Soort::opvragen, std::move(ids), jaar};
}

// The ids are joined as they come, without sorting: L1, L2 for 2026 gives "lm-2026-L1L2" and L2,
// L1 gives "lm-2026-L2L1", so these two are unequal.
QString Leerlingvraag::id() const {
    const QString samen = ids.join(QString());
    const QString jaartekst = QString::number(jaar.startJaar) + u"-"_s;
    switch (soort) {
    case Soort::inschrijven:
        return u"in-"_s + jaartekst + samen;
    case Soort::archiveren:
        return u"ar-"_s + samen;
    case Soort::lesmomenten:
        return u"lm-"_s + jaartekst + samen;
    case Soort::opvragen:
        return u"ov-"_s + jaartekst + samen;
    }
    return samen;
}
