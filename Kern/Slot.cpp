/*
 * Signals a change of the lock only when its state flips, and measures the time between leaving
 * and returning.
 */
#include "Kern/Slot.h"

Slot::Slot(const Klok& klok, QObject* ouder) : QObject(ouder), m_klok(klok) {}

void Slot::zetDicht(bool dicht) {
    if (dicht == m_dicht)
        return;
    m_dicht = dicht;
    emit dichtGewijzigd(dicht);
}

void Slot::gaatNaarAchtergrond() {
    m_naarAchtergrond = m_klok.nu();
}

void Slot::komtTerug() {
    if (m_naarAchtergrond && m_naarAchtergrond->msecsTo(m_klok.nu()) / 1000.0 >= wachttijd)
        sluit();
    // Cleared on every return, so a second return without a departure closes nothing.
    m_naarAchtergrond.reset();
}
