#pragma once

#include "Kern/Bibliotheek/Deelstuk.h"
#include "Kern/Leerlingen/Leerling.h"

#include <optional>

class Administratie;
class QDialog;
class QWidget;

// Opens the sheet that shares one file by an expiring link, addressed to a pupil when one is given.
// Every screen that shares a file goes through here, so the sheet has one way in.
struct Deelbladen {
    // The sheet, already shown window-modal over `ouder`; it deletes itself when closed.
    static QDialog* open(Administratie& administratie, const Deelstuk& stuk,
                         const std::optional<Leerling>& leerling, QWidget* ouder);
};
