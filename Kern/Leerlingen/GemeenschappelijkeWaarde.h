#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <utility>

class Administratie;

// The first enrolment of the year in view of each pupil, in the order of the ids; pupils without
// one and unknown ids are left out.
QList<Inschrijving> eersteInschrijvingenVanLeerlingen(const Administratie& administratie,
                                                      const QStringList& leerlingIds);

// The value that the first enrolments of these pupils all share; nothing when they differ or when
// none of the pupils has an enrolment in the year in view.
template <typename Extractor>
auto gemeenschappelijkeWaarde(const Administratie& administratie, const QStringList& leerlingIds,
                              Extractor&& waarde)
    -> std::optional<std::decay_t<std::invoke_result_t<Extractor&, const Inschrijving&>>> {
    using Waarde = std::decay_t<std::invoke_result_t<Extractor&, const Inschrijving&>>;
    std::optional<Waarde> gedeeld;
    for (const Inschrijving& inschrijving : eersteInschrijvingenVanLeerlingen(administratie, leerlingIds)) {
        Waarde deze = waarde(inschrijving);
        if (!gedeeld)
            gedeeld = std::move(deze);
        else if (!(*gedeeld == deze))
            return std::nullopt;
    }
    return gedeeld;
}
