#pragma once

#include "Tarsendo/Leerlingen/LeerlingselectieModel.h"
#include "Tarsendo/Onderdelen/Selectiepaneel.h"

class HoofdSchermModel;
class Leerlingacties;
class QLabel;
class QVBoxLayout;

// The detail column while several pupils are chosen (at most 640 wide, top-leading): the count and
// the hint, the actions in groups, the last notice, and the chosen pupils in a scrolling table.
// It holds the pupil actions of its own showing; emptying the selection makes the window drop it.
class Leerlingselectie : public Selectiepaneel {
    Q_OBJECT

public:
    explicit Leerlingselectie(HoofdSchermModel& hoofdscherm, QWidget* ouder = nullptr);

    LeerlingselectieModel& model() const { return *m_model; }
    Leerlingacties& acties() const { return *m_acties; }
    QLabel* aantal() const { return m_aantal; }

private:
    void toon();
    void toonKnoppen();
    void toonRijen();

    Leerlingacties* m_acties;
    LeerlingselectieModel* m_model;
    QLabel* m_aantal;
    QVBoxLayout* m_groepen;
    QVBoxLayout* m_tabelvlak;
    QList<QList<QString>> m_getoondeKnoppen;
    QList<LeerlingselectieModel::Rij> m_getoondeRijen;
    bool m_rijenGetoond = false;
};
