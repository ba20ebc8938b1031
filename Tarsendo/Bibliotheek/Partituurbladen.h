#pragma once

#include "Kern/Bibliotheek/Partituurkeuze.h"

class Administratie;
class QDialog;
class QWidget;

// Opens the score viewer for one file of a work (a score page by page, a recording with a player).
// Every screen that shows a file goes through here, so the viewer has one way in.
struct Partituurbladen {
    // The viewer, already shown window-modal over `ouder`; it deletes itself when closed.
    static QDialog* open(Administratie& administratie, const Partituurkeuze& keuze, QWidget* ouder);
};
