#pragma once

#include "Tarsendo/Onderdelen/Meldingspil.h"
#include "Tarsendo/Ouderportaal/OuderberichtmeldingModel.h"

class Pilknop;

// The title bar's notice of a newly arrived message: an envelope, the sentence, "Bekijk" and "Weg".
class Ouderberichtmelding : public Meldingspil {
    Q_OBJECT

public:
    Ouderberichtmelding(Administratie& administratie, const Ouderbericht& bericht,
                        std::function<void()> bekijk, QWidget* ouder = nullptr);

    Pilknop* bekijkknop() const { return m_bekijk; }
    Pilknop* wegknop() const { return m_weg; }

private:
    OuderberichtmeldingModel m_model;
    Pilknop* m_bekijk;
    Pilknop* m_weg;
};
