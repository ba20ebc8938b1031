#pragma once

#include "Tarsendo/Repertoire/Programmakiesbladmodel.h"

#include <QDialog>

class Administratie;
class Voorkeuren;
class Werkdelenkiezer;

// The sheet "Op het programma zetten" of one participant of a recital, over the programme that
// the participant's programme sheet edits and saves. Everything it shows is the work and part
// chooser.
class Programmakiesblad : public QDialog {
    Q_OBJECT

public:
    Programmakiesblad(Administratie& administratie, QString inschrijvingId,
                      Programmakiesbladmodel::Programmabinding programma, Voorkeuren* voorkeuren,
                      QWidget* ouder = nullptr);

    // The one way in: the sheet shown window-modal over `ouder`; it deletes itself when closed.
    static Programmakiesblad* open(Administratie& administratie, QString inschrijvingId,
                                   Programmakiesbladmodel::Programmabinding programma, Voorkeuren* voorkeuren,
                                   QWidget* ouder);

    Programmakiesbladmodel& model() const { return *m_model; }
    Werkdelenkiezer* kiezer() const { return m_kiezer; }

private:
    Programmakiesbladmodel* m_model;
    Werkdelenkiezer* m_kiezer;
};
