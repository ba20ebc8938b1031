/*
 * Looks up the first enrolment once for each id, so an id given twice yields its enrolment twice;
 * `gemeenschappelijkeWaarde` goes through this list to compare the values.
 */
#include "Kern/Leerlingen/GemeenschappelijkeWaarde.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

QList<Inschrijving> eersteInschrijvingenVanLeerlingen(const Administratie& administratie,
                                                      const QStringList& leerlingIds) {
    QList<Inschrijving> eerste;
    for (const QString& id : leerlingIds)
        if (std::optional<Inschrijving> i = Leerlinggegevens::eersteInschrijvingVanLeerling(
                administratie, id, administratie.schooljaar()))
            eerste.append(std::move(*i));
    return eerste;
}
