#pragma once

#include "Tarsendo/Repertoire/Lesbinding.h"

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QDialog>

#include <optional>

class Administratie;
class Repertoirekiesbladmodel;
class Voorkeuren;
class Werkdelenkiezer;

// The sheet "Op het repertoire zetten" of a pupil's enrolment or of a group lesson hour, opened
// from the repertoire card on a record or beside a lesson (then `les`, the lesson sheet's working
// copy, follows along), and from a year plan. Everything it shows is the work and part chooser.
class Repertoirekiesblad : public QDialog {
    Q_OBJECT

public:
    Repertoirekiesblad(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                       std::optional<Lesuur> groep, std::optional<Lesbinding> les, Voorkeuren* voorkeuren,
                       QWidget* ouder = nullptr);

    // The one way in: the sheet shown window-modal over `ouder`; it deletes itself when closed.
    static Repertoirekiesblad* open(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                                    std::optional<Lesuur> groep, std::optional<Lesbinding> les,
                                    Voorkeuren* voorkeuren, QWidget* ouder);

    Repertoirekiesbladmodel& model() const { return *m_model; }
    Werkdelenkiezer* kiezer() const { return m_kiezer; }

private:
    Repertoirekiesbladmodel* m_model;
    Werkdelenkiezer* m_kiezer;
};
