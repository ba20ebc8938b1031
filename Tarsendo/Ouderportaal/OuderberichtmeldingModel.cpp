/*
 * Clears the store's newly arrived message for both buttons, and for "Bekijk" runs the window's
 * action after that.
 */
#include "Tarsendo/Ouderportaal/OuderberichtmeldingModel.h"

#include "Kern/Administratie/Administratie.h"

OuderberichtmeldingModel::OuderberichtmeldingModel(Administratie& administratie, Ouderbericht bericht,
                                                   std::function<void()> bekijk)
    : m_administratie(&administratie), m_bericht(std::move(bericht)), m_bekijk(std::move(bekijk)) {}

QString OuderberichtmeldingModel::tekst() const {
    return m_administratie ? m_administratie->meldingstekst(m_bericht) : QString();
}

void OuderberichtmeldingModel::bekijk() {
    weg();
    if (m_bekijk)
        m_bekijk();
}

// An empty optional stands for no new message; with the store gone there is nothing to clear.
void OuderberichtmeldingModel::weg() {
    if (m_administratie)
        m_administratie->zetNieuwOuderbericht(std::optional<Ouderbericht>());
}
