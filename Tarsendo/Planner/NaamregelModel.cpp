/*
 * Derives what a row shows from its copy of the enrolment, asking the administration only for the
 * name. The choice mark compares the card's hour with the pupil's chosen moments, while the
 * placement mark looks at the proposal first and the present hour second. Nothing is cached, so
 * the answers change only with a new model. Releasing a pin goes to the administration and leaves
 * this copy as it was.
 */
#include "Tarsendo/Planner/NaamregelModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Opslagvorm/Leesregels.h"
#include "Tarsendo/Planner/Inschrijvinglading.h"

#include <QStringList>

using namespace Qt::StringLiterals;

const NaamregelModel::Teken NaamregelModel::opVoorkeur{u"heart.fill"_s, Teken::Kleur::roze, u"Op voorkeur"_s};
const NaamregelModel::Teken NaamregelModel::nietGekozen{
    u"exclamationmark.triangle.fill"_s, Teken::Kleur::oranje,
    u"Dit uur staat niet bij de lesmomenten van deze leerling"_s};
const NaamregelModel::Teken NaamregelModel::heeftLesuur{u"pin.fill"_s, Teken::Kleur::tertiair,
                                                        u"Heeft dit lesuur al"_s};
const NaamregelModel::Teken NaamregelModel::verzet{
    u"lock.fill"_s, Teken::Kleur::gewoon,
    u"Door jou verzet. Klik om de app deze leerling weer te laten plaatsen."_s};

NaamregelModel::NaamregelModel(Administratie& administratie, Inschrijving inschrijving,
                               std::optional<QString> uurId)
    : m_administratie(&administratie), m_inschrijving(std::move(inschrijving)), m_uurId(std::move(uurId)) {}

Graadkleur NaamregelModel::graadkleur() const {
    // The leading :: reaches the free function; without it the name would find this method.
    return ::graadkleur(m_inschrijving);
}

QString NaamregelModel::naam() const {
    return m_administratie->inschrijvingsnaam(m_inschrijving);
}

QString NaamregelModel::detail() const {
    QStringList delen;
    if (const std::optional<QString> leerjaar = m_inschrijving.leerjaartekst();
        leerjaar && !leerjaar->isEmpty())
        delen.append(*leerjaar);
    if (!m_inschrijving.instrument.isEmpty())
        // The first three characters as the reader sees them: an accent or an emoji is one.
        delen.append(Leesregels::eersteTekens(m_inschrijving.instrument, 3));
    return delen.join(u' ');
}

std::optional<NaamregelModel::Teken> NaamregelModel::keuzeteken() const {
    // Without a card there is no hour to judge, and a pupil without choices cannot be on a wrong
    // one.
    if (!m_uurId || m_inschrijving.lesmomenten.isEmpty())
        return std::nullopt;
    // The first choice of this hour decides.
    for (const Lesmomentkeuze& keuze : m_inschrijving.lesmomenten)
        if (keuze.lesuurId == *m_uurId)
            return keuze.voorkeur ? std::optional(opVoorkeur) : std::nullopt;
    // Reached only when no choice names this hour: with choices A and B, a card for C gets the
    // triangle. A choice that matches but is not preferred has already returned no mark.
    return nietGekozen;
}

std::optional<NaamregelModel::Teken> NaamregelModel::plaatsteken() const {
    // An existing proposal settles the matter: pinned gives the lock, unpinned gives nothing, even
    // if the pupil has an hour already.
    if (m_inschrijving.voorstel)
        return m_inschrijving.voorstel->vast ? std::optional(verzet) : std::nullopt;
    if (m_inschrijving.voorgesteldLesuurId())
        return heeftLesuur;
    return std::nullopt;
}

bool NaamregelModel::heeftSlot() const {
    // Equality by value identifies the lock, so no other placement mark may have the same symbol,
    // colour and tooltip.
    return plaatsteken() == verzet;
}

void NaamregelModel::klikSlot() {
    if (heeftSlot())
        m_administratie->laatVoorstelLos(m_inschrijving.id);
}

QString NaamregelModel::lading() const {
    return Inschrijvinglading::tekst(m_inschrijving.id);
}
