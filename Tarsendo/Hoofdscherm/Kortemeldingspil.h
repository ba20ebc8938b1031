#pragma once

#include "Kern/Administratie/Kortemelding.h"
#include "Tarsendo/Onderdelen/Meldingspil.h"

class Draaiwiel;
class QLabel;

// A short notice on one line: a turning wheel while it is busy, a green check mark once done.
class Kortemeldingspil : public Meldingspil {
    Q_OBJECT

public:
    explicit Kortemeldingspil(const Kortemelding& melding, QWidget* ouder = nullptr);

    const Kortemelding& melding() const { return m_melding; }

private:
    Kortemelding m_melding;
};
