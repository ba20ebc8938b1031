/*
 * Answers what an hour card shows, from one hour and the members it was made with. The count, its
 * colour, its help and the octagon each ask the administration for the verdict again; nothing is
 * cached. A drop in ontvang changes the store but not m_leden, so the result becomes visible
 * through a new model.
 */
#include "Tarsendo/Planner/UurkaartModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Planner/Inschrijvinglading.h"

using namespace Qt::StringLiterals;

const QString UurkaartModel::leegtekst = u"leeg"_s;
const NaamregelModel::Teken UurkaartModel::gemengdteken{
    u"exclamationmark.octagon.fill"_s, NaamregelModel::Teken::Kleur::rood,
    u"De eerste graad zit hier samen met een andere graad"_s};

// Keeps the address of the administration, which must therefore outlive the model and its copies.
UurkaartModel::UurkaartModel(Administratie& administratie, Lesuur uur, QList<Inschrijving> leden)
    : m_administratie(&administratie), m_uur(std::move(uur)), m_leden(std::move(leden)) {}

QString UurkaartModel::tijdvak() const {
    return m_uur.tijdvak();
}

Roosterplanner::Oordeel UurkaartModel::oordeel() const {
    return m_administratie->oordeelVanUur(m_uur, m_leden);
}

std::optional<NaamregelModel::Teken> UurkaartModel::gemengd() const {
    if (oordeel().eersteGraadGemengd)
        return gemengdteken;
    return std::nullopt;
}

QString UurkaartModel::telling() const {
    const Roosterplanner::Oordeel o = oordeel();
    return QString::number(o.aantal) + u'/' + QString::number(o.maximum);
}

UurkaartModel::Telkleur UurkaartModel::telkleur() const {
    const Roosterplanner::Oordeel o = oordeel();
    // The hour's own limit goes first, as a count can break both. With 6 places and 4 for the
    // grade, 5 members give orange and 7 give red.
    if (o.aantal > o.maximum)
        return Telkleur::rood;
    if (o.aantal > o.graadmaximum)
        return Telkleur::oranje;
    return Telkleur::secundair;
}

// Uses the same two tests in the same order as telkleur, so text and colour agree; change them
// together.
std::optional<QString> UurkaartModel::telhulp() const {
    const Roosterplanner::Oordeel o = oordeel();
    if (o.aantal > o.maximum)
        return u"Meer leerlingen dan het uur toelaat"_s;
    if (o.aantal > o.graadmaximum)
        return u"Meer dan "_s + QString::number(o.graadmaximum) + u" voor de graad die hier zit"_s;
    return std::nullopt;
}

QString UurkaartModel::plaats() const {
    return m_administratie->academieEnVestiging(m_uur);
}

std::optional<QString> UurkaartModel::leeg() const {
    if (m_leden.isEmpty())
        return leegtekst;
    return std::nullopt;
}

QList<NaamregelModel> UurkaartModel::naamregels() const {
    QList<NaamregelModel> uit;
    uit.reserve(m_leden.size());
    for (const Inschrijving& lid : m_leden)
        uit.append(NaamregelModel(*m_administratie, lid, m_uur.id));
    return uit;
}

// The result tells only whether the texts held a pupil's id, not what became of each move.
bool UurkaartModel::ontvang(const QStringList& teksten) {
    const QStringList ids = Inschrijvinglading::ids(teksten);
    // One at a time: each move is in the store before the next is made.
    for (const QString& id : ids)
        m_administratie->verzetVoorstel(id, m_uur.id);
    return !ids.isEmpty();
}
