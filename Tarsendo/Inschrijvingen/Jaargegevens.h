#pragma once

#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QString>
#include <QWidget>

#include <functional>

class Administratie;

// The card of one enrolment's year data on the pupil record. Not built yet: a named stand-in that
// already takes what the enrolments card gives it.
class Jaargegevens : public QWidget {
    Q_OBJECT

public:
    using OpenVoorraad = std::function<void(LeerlingficheModel::Rechterkolom)>;

    Jaargegevens(Administratie& administratie, const QString& inschrijvingId, Sleepsoort sleepsoort,
                 OpenVoorraad openVoorraad, QWidget* ouder = nullptr);

    Sleepsoort sleepsoort() const { return m_sleepsoort; }
    void zetSleepsoort(Sleepsoort sleepsoort);
    const OpenVoorraad& openVoorraad() const { return m_openVoorraad; }
    void zetOpenVoorraad(OpenVoorraad openVoorraad);

private:
    Sleepsoort m_sleepsoort;
    OpenVoorraad m_openVoorraad;
};
