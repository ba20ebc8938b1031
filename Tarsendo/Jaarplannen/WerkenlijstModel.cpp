/*
 * Turns the host's input into display rows and sends clicks back through its callbacks; each
 * callback may be absent, and then its action does nothing. The choice is not stored here but
 * asked of the host whenever rows are made or clicked.
 */
#include "Tarsendo/Jaarplannen/WerkenlijstModel.h"

#include <algorithm>

WerkenlijstModel::WerkenlijstModel(Invoer invoer, Doelzoeker doelzoeker, QObject* ouder)
    : QObject(ouder), m_invoer(std::move(invoer)), m_doelzoeker(std::move(doelzoeker)) {}

void WerkenlijstModel::zetInvoer(Invoer invoer) {
    m_invoer = std::move(invoer);
    emit gewijzigd();
}

QList<WerkenlijstModel::Rij> WerkenlijstModel::rijen() const {
    const std::optional<QString> gekozen = m_invoer.gekozen ? m_invoer.gekozen() : std::nullopt;
    QList<Rij> uit;
    for (const Jaarplanwerk& werk : m_invoer.werken) {
        Rij rij;
        rij.werk = werk;
        rij.gekozen = gekozen == werk.id;
        rij.eerste = uit.isEmpty();
        // An id the finder doesn't know is left out, and without a finder no row has goals.
        for (const QString& id : werk.doelen)
            if (std::optional<Onderwijsdoel> doel = m_doelzoeker ? m_doelzoeker(id) : std::nullopt)
                rij.doelen.append(std::move(*doel));
        std::stable_sort(rij.doelen.begin(), rij.doelen.end(), codevolgorde);
        rij.hulp = rij.gekozen ? loshulp : kieshulp;
        uit.append(std::move(rij));
    }
    return uit;
}

void WerkenlijstModel::klik(const QString& werkId) {
    if (!m_invoer.zetGekozen)
        return;
    // Clicking the chosen work a clears the choice, clicking b moves it to b. The signal follows
    // after the host has been told, because rijen() reads the choice back from it.
    const std::optional<QString> gekozen = m_invoer.gekozen ? m_invoer.gekozen() : std::nullopt;
    m_invoer.zetGekozen(gekozen == werkId ? std::nullopt : std::optional(werkId));
    emit gewijzigd();
}

void WerkenlijstModel::voegToe() {
    if (m_invoer.toevoegen)
        m_invoer.toevoegen();
}

void WerkenlijstModel::verwijder(const Jaarplanwerk& werk) {
    if (m_invoer.verwijder)
        m_invoer.verwijder(werk);
}

std::optional<RepertoireItem> WerkenlijstModel::menuitem(const QString& werkId) const {
    return m_invoer.repertoireitem ? m_invoer.repertoireitem(werkId) : std::nullopt;
}
