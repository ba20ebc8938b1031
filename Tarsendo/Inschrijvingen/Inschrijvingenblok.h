#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;

// The enrolments card of the pupil record, per school year. Not built yet: a named stand-in that
// already takes what the record gives it.
class Inschrijvingenblok : public QWidget {
    Q_OBJECT

public:
    using OpenVoorraad = std::function<void(LeerlingficheModel::Rechterkolom)>;

    // `gekozenJaar` is the record's chosen year, read and written through the two functions.
    Inschrijvingenblok(Administratie& administratie, const QString& leerlingId,
                       std::function<std::optional<Schooljaar>()> gekozenJaar,
                       std::function<void(const std::optional<Schooljaar>&)> zetGekozenJaar,
                       Sleepsoort sleepsoort, OpenVoorraad openVoorraad, QWidget* ouder = nullptr);

    Sleepsoort sleepsoort() const { return m_sleepsoort; }
    void zetSleepsoort(Sleepsoort sleepsoort) { m_sleepsoort = sleepsoort; }
    // Empty: no link to open the record's right column.
    const OpenVoorraad& openVoorraad() const { return m_openVoorraad; }
    void zetOpenVoorraad(OpenVoorraad openVoorraad) { m_openVoorraad = std::move(openVoorraad); }

private:
    Sleepsoort m_sleepsoort;
    OpenVoorraad m_openVoorraad;
};
