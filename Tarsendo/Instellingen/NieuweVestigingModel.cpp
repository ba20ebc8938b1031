/*
 * Trims the entered name and hands it over once, refusing a blank one so that the dialog stays
 * open.
 */
#include "Tarsendo/Instellingen/NieuweVestigingModel.h"

#include "Kern/Basis/Bijsnijden.h"

QString NieuweVestigingModel::bijgesneden() const {
    return Bijsnijden::witruimte(m_naam);
}

bool NieuweVestigingModel::maak() {
    if (m_gemaakt)
        return true;
    const QString naam = bijgesneden();
    if (naam.isEmpty())
        return false;
    // Set before the callback, so a call made from within it does not hand the name over again.
    m_gemaakt = true;
    if (m_maak)
        m_maak(naam);
    return true;
}
