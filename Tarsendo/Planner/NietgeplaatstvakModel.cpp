/*
 * Turns a list of enrolments and a map of reasons into the title, the empty text and the rows of
 * the box, and turns a drop into changes on the store. A drop leaves the list and the reasons held
 * here as they are.
 */
#include "Tarsendo/Planner/NietgeplaatstvakModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Tarsendo/Planner/Inschrijvinglading.h"

using namespace Qt::StringLiterals;

const QString NietgeplaatstvakModel::leegtekst = u"Niemand."_s;

NietgeplaatstvakModel::NietgeplaatstvakModel(Administratie& administratie, QList<Inschrijving> leden,
                                             QMap<QString, Roosterplanner::Reden> redenen)
    : m_administratie(&administratie), m_leden(std::move(leden)), m_redenen(std::move(redenen)) {}

QString NietgeplaatstvakModel::titel() const {
    return Weergave::metLabel(u"Niet geplaatst", QString::number(m_leden.size()));
}

std::optional<QString> NietgeplaatstvakModel::leeg() const {
    if (m_leden.isEmpty())
        return leegtekst;
    return std::nullopt;
}

QList<NietgeplaatstvakModel::Regel> NietgeplaatstvakModel::regels() const {
    QList<Regel> uit;
    uit.reserve(m_leden.size());
    for (const Inschrijving& lid : m_leden) {
        std::optional<QString> reden;
        // A pupil the map does not know keeps an empty reason and is still listed.
        if (const auto it = m_redenen.constFind(lid.id); it != m_redenen.cend())
            reden = Roosterplanner::tekst(*it);
        NaamregelModel regel(*m_administratie, lid);
        // Read before the row is moved: inside the braces `regel` is moved from first.
        QString lading = regel.lading();
        uit.append({std::move(regel), std::move(reden), std::move(lading)});
    }
    return uit;
}

bool NietgeplaatstvakModel::ontvang(const QStringList& teksten) {
    const QStringList ids = Inschrijvinglading::ids(teksten);
    for (const QString& id : ids)
        m_administratie->verzetVoorstel(id, std::nullopt);
    return !ids.isEmpty();
}
