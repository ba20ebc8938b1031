#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lessenexport.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Administratie;

// What the lessons export sheet derives from its choices: the period in effect and the count sentence.
struct Exportkeuze {
    // The two days in either order, clamped to the year; none for all years or for the whole year. A
    // clamp that leaves nothing gives the single lower day.
    static std::optional<Lessenexport::Periode> periode(const std::optional<Schooljaar>& jaar,
                                                        const QDateTime& van, const QDateTime& tot,
                                                        const Kalender& kalender = belgischeKalender());
    // The store's own lessons of the year in view that the export takes; nothing is fetched.
    static qint64 aantal(const Administratie& administratie, const std::optional<QString>& academieId,
                         const std::optional<Lessenexport::Periode>& periode);
    // `Lessenexport::bestandsnaam` with the academy of the id, when the store has it.
    static QString bestandsnaam(const Administratie& administratie, const std::optional<Schooljaar>& jaar,
                                const std::optional<QString>& academieId,
                                const std::optional<Lessenexport::Periode>& periode);
    // `aantal` counts only for the year in view.
    static QString telzin(const std::optional<Schooljaar>& jaar, const Schooljaar& inBeeld,
                          const std::optional<Lessenexport::Periode>& periode, qint64 aantal);
};
