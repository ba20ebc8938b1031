#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QString>
#include <QStringList>

// An action on pupils that waits to be confirmed or carried out: which action, for which pupils (in
// the host's order, duplicates kept) and, except for archiving, for which school year.
struct Leerlingvraag {
    enum class Soort { inschrijven, archiveren, lesmomenten, opvragen };

    Soort soort = Soort::inschrijven;
    QStringList ids;
    Schooljaar jaar; // not used by `archiveren`

    static Leerlingvraag inschrijven(QStringList ids, Schooljaar jaar);
    static Leerlingvraag archiveren(QStringList ids);
    static Leerlingvraag lesmomenten(QStringList ids, Schooljaar jaar);
    static Leerlingvraag opvragen(QStringList ids, Schooljaar jaar);

    // The same kind, year and pupils give the same id: "in-2026-L1L2", "ar-L1", ….
    QString id() const;

    bool operator==(const Leerlingvraag& ander) const { return id() == ander.id(); }
};
