#pragma once

#include "Tarsendo/Onderdelen/Meldingspil.h"

#include <functional>

class OpnamemeldingModel;
class Opnemer;
class QLabel;

// The window's notice while its desk records: a red dot, the time recorded and left, "Stop" and
// "Weg". Ctrl+. anywhere in the window stops as "Stop" does.
class Opnamemelding : public Meldingspil {
    Q_OBJECT

public:
    Opnamemelding(Opnemer& opnemer, std::function<void()> stop, QWidget* ouder = nullptr);

    OpnamemeldingModel& model() const { return *m_model; }

private:
    void toon();

    OpnamemeldingModel* m_model;
    QLabel* m_opgenomen;
    QLabel* m_over;
};
