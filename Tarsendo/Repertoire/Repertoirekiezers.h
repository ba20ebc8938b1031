#pragma once

#include "Tarsendo/Repertoire/Repertoirekiezerinvoer.h"

class Administratie;
class QDialog;
class QWidget;

// Opens the repertoire chooser for works picked elsewhere: the teacher picks a pupil or a group
// lesson (and perhaps parts), and the chooser hands the choice to the input's `kies`. Every screen
// that puts works on a repertoire this way goes through here, so the chooser has one way in.
struct Repertoirekiezers {
    // The chooser, already shown window-modal over `ouder`; it deletes itself when closed.
    static QDialog* open(Administratie& administratie, Repertoirekiezerinvoer invoer, QWidget* ouder);
};
