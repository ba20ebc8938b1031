#pragma once

#include "Kern/Bibliotheek/Repertoirefilter.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Repertoire/Lesbinding.h"

#include <QString>

#include <optional>

class Administratie;
class QDialog;
class Voorkeuren;
class QWidget;

// Opens the sheets a repertoire list leads to, each through one way in. Both are shown window-modal
// over `ouder` and delete themselves when closed.
struct Repertoirebladen {
    // "Op het repertoire zetten": works from the library onto the enrolment's repertoire or every
    // member's of the group, recorded in the lesson `les` when one is given.
    static QDialog* kiesblad(Administratie& administratie, const std::optional<Inschrijving>& inschrijving,
                             const std::optional<Lesuur>& groep, const std::optional<Lesbinding>& les,
                             QWidget* ouder);
    // The pupil's whole repertoire as a table, of one subject (`vak`) or of all, starting with a copy of
    // the list's filter.
    static QDialog* tabel(Administratie& administratie, Voorkeuren& voorkeuren, const QString& leerlingId,
                          const std::optional<Inschrijving>& vak, const Repertoirefilter& filter,
                          QWidget* ouder);
};
