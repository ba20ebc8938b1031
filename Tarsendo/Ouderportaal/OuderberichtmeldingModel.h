#pragma once

#include "Kern/Ouderportaal/Ouderbericht.h"

#include <QPointer>
#include <QString>

#include <functional>

class Administratie;

// The title-bar notice of a newly arrived message: its sentence, "Bekijk" (to the inbox) and "Weg".
// Neither button marks the message read.
class OuderberichtmeldingModel {
public:
    OuderberichtmeldingModel(Administratie& administratie, Ouderbericht bericht,
                             std::function<void()> bekijk);

    QString tekst() const;
    // Clears the notice, then runs the window's action.
    void bekijk();
    // Clears the notice and nothing else.
    void weg();

private:
    QPointer<Administratie> m_administratie;
    Ouderbericht m_bericht;
    std::function<void()> m_bekijk;
};
