#pragma once

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Onderdelen/Meldingspil.h"

#include <functional>

class QLabel;
class Pilknop;

// Says that the screen shows another school year or day than the present one, with a button back.
// `nu` is the present moment the direction is told against. Short of room the message is cut off.
class Tijdmelding : public Meldingspil {
    Q_OBJECT

public:
    Tijdmelding(const HoofdSchermModel::Tijdmelding& soort, std::function<void()> terug, const QDateTime& nu,
                QWidget* ouder = nullptr);

    const HoofdSchermModel::Tijdmelding& soort() const { return m_soort; }
    QLabel* symbool() const { return m_symbool; }
    QLabel* bericht() const { return m_bericht; }
    Pilknop* knop() const { return m_knop; }

private:
    HoofdSchermModel::Tijdmelding m_soort;
    QLabel* m_symbool;
    QLabel* m_bericht;
    Pilknop* m_knop;
};
