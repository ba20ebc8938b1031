#pragma once

#include "Tarsendo/Instellingen/EersteAcademieModel.h"

#include <QWidget>

class Draaiwiel;
class Melding;
class Merkknop;
class QLineEdit;

// The first-start screen: asks the name of the first academy in the middle of the window, makes it,
// shows a failure of the store, and lets the teacher sign out.
class EersteAcademie : public QWidget {
    Q_OBJECT

public:
    EersteAcademie(Administratie& administratie, Sessie* sessie, QWidget* ouder = nullptr);

    EersteAcademieModel& model() const { return *m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Merkknop* aanDeSlag() const { return m_aanDeSlag; }

private:
    void toon();

    EersteAcademieModel* m_model;
    QLineEdit* m_naam;
    Merkknop* m_aanDeSlag;
    Draaiwiel* m_wiel;
    Melding* m_melding;
};
