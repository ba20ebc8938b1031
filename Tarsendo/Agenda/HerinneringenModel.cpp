/*
 * Turns the store's due reminders into ready-made card texts and passes clicks back to the store
 * by activity id. With no list held here, a change in the store is only passed on as gewijzigd,
 * after which listeners call kaarten again.
 */
#include "Tarsendo/Agenda/HerinneringenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"

HerinneringenModel::HerinneringenModel(Administratie& administratie, const Klok& klok, Kalender kalender,
                                       QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_klok(klok), m_kalender(std::move(kalender)) {
    connect(&administratie, &Administratie::activiteitenGewijzigd, this, &HerinneringenModel::gewijzigd);
}

QList<HerinneringenModel::Kaart> HerinneringenModel::kaarten() const {
    if (!m_administratie)
        return {};
    // The clock is read once, so that choosing the reminders and wording them share the same
    // moment, also around midnight.
    const QDateTime nu = m_klok.nu();
    QList<Kaart> uit;
    for (const Activiteit& activiteit : m_administratie->herinneringenOp(nu))
        uit.append(Kaart{activiteit.id, activiteit.weergavetitel(), activiteit.wanneertekst(nu, m_kalender)});
    return uit;
}

void HerinneringenModel::volg(const QString& activiteitId) {
    if (!m_administratie)
        return;
    m_administratie->herinneringWegklikken(activiteitId);
    m_naar(activiteitId);
}

void HerinneringenModel::wegklikken(const QString& activiteitId) {
    if (m_administratie)
        m_administratie->herinneringWegklikken(activiteitId);
}
