/*
 * Keeps the entered values and announces real changes through gewijzigd; bewaar() checks them,
 * hands the result to the host and asks to close.
 */
#include "Tarsendo/Leerlingen/NieuwKenmerkModel.h"

#include "Kern/Basis/Bijsnijden.h"

// The clock is read once and m_tot copies m_vanaf, so m_vanaf must stay declared before m_tot.
NieuwKenmerkModel::NieuwKenmerkModel(Bewaar bewaar, const Klok& klok, QObject* ouder)
    : QObject(ouder), m_bewaar(std::move(bewaar)), m_vanaf(klok.nu()), m_tot(m_vanaf) {}

void NieuwKenmerkModel::zetNaam(const QString& naam) {
    if (naam == m_naam)
        return;
    m_naam = naam;
    emit gewijzigd();
}

void NieuwKenmerkModel::zetVanaf(const QDateTime& vanaf) {
    if (vanaf == m_vanaf)
        return;
    m_vanaf = vanaf;
    emit gewijzigd();
}

void NieuwKenmerkModel::zetHeeftEinde(bool heeftEinde) {
    if (heeftEinde == m_heeftEinde)
        return;
    m_heeftEinde = heeftEinde;
    emit gewijzigd();
}

void NieuwKenmerkModel::zetTot(const QDateTime& tot) {
    if (tot == m_tot)
        return;
    m_tot = tot;
    emit gewijzigd();
}

bool NieuwKenmerkModel::kanBewaren() const {
    return !Bijsnijden::witruimte(m_naam).isEmpty() && !totFout();
}

Kenmerk NieuwKenmerkModel::kenmerk() const {
    // An end date entered earlier survives unticking but is left out here.
    return Kenmerk::eigen(m_naam, m_vanaf, m_heeftEinde ? std::optional(m_tot) : std::nullopt);
}

void NieuwKenmerkModel::bewaar() {
    if (!kanBewaren())
        return;
    // Without a host function the sheet still closes.
    if (m_bewaar)
        m_bewaar(kenmerk());
    emit sluiten();
}
