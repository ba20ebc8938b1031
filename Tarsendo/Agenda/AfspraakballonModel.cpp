/*
 * Answers the balloon's questions by looking the activity up by id in the store each time. A
 * missing activity or a destroyed store gives an empty text, no value or false, and the two
 * setters write straight to the store.
 */
#include "Tarsendo/Agenda/AfspraakballonModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"

using namespace Qt::StringLiterals;

AfspraakballonModel::AfspraakballonModel(Administratie& administratie, QString id,
                                         std::optional<QString> agendanaam, Kalender gebruiker)
    : m_administratie(&administratie)
    , m_id(std::move(id))
    , m_agendanaam(std::move(agendanaam))
    , m_gebruiker(std::move(gebruiker)) {}

// Returns a copy, so it stays usable when the store's list changes. The search runs through the
// list at each call and stops at the first match.
std::optional<Activiteit> AfspraakballonModel::activiteit() const {
    if (!m_administratie)
        return std::nullopt;
    for (const Activiteit& a : m_administratie->activiteiten())
        if (a.id == m_id)
            return a;
    return std::nullopt;
}

std::optional<qint64> AfspraakballonModel::tint() const {
    const std::optional<Activiteit> a = activiteit();
    // An activity that was found proves that the store still exists, so the pointer needs no check
    // of its own here or in the methods below.
    return a ? Activiteitgegevens::agendatint(*m_administratie, *a) : std::nullopt;
}

QString AfspraakballonModel::titel() const {
    const std::optional<Activiteit> a = activiteit();
    return a ? a->weergavetitel() : QString();
}

std::optional<QString> AfspraakballonModel::agendatitel() const {
    const std::optional<Activiteit> a = activiteit();
    if (!a || !a->heeftEigenTitel())
        return std::nullopt;
    return u"In de agenda: "_s + a->titel;
}

QString AfspraakballonModel::datumtekst() const {
    const std::optional<Activiteit> a = activiteit();
    return a ? a->datumtekst(m_gebruiker) : QString();
}

std::optional<ActiviteitkaartModel::Pil> AfspraakballonModel::verdwenen() const {
    const std::optional<Activiteit> a = activiteit();
    return a ? ActiviteitkaartModel::verdwenenpil(*a) : std::nullopt;
}

bool AfspraakballonModel::toontLesvrij() const {
    const std::optional<Activiteit> a = activiteit();
    // One that is already lesson-free keeps its tick even if the store would no longer allow it,
    // so that it can be undone.
    return a && (a->lesvrij || m_administratie->kanLesvrijZijn(*a));
}

bool AfspraakballonModel::toontHerinnering() const {
    const std::optional<Activiteit> a = activiteit();
    return a && !a->verborgen;
}

std::optional<AfspraakballonModel::Knop> AfspraakballonModel::verbergknop() const {
    const std::optional<Activiteit> a = activiteit();
    if (!a || a->lesvrij)
        return std::nullopt;
    return a->verborgen ? Knop{u"Toon weer"_s, u"eye"_s} : Knop{u"Verberg"_s, u"eye.slash"_s};
}

void AfspraakballonModel::wisselVerborgen() const {
    // The new state is the opposite of what the store holds now, not of what the button showed
    // when it was built.
    if (const std::optional<Activiteit> a = activiteit())
        m_administratie->zetVerborgen(!a->verborgen, m_id);
}

void AfspraakballonModel::zetLesvrij(bool lesvrij) const {
    // Only the store pointer is checked; the id is passed on without looking the activity up
    // first.
    if (m_administratie)
        m_administratie->zetLesvrij(lesvrij, m_id);
}

Administratie* AfspraakballonModel::administratie() const {
    return m_administratie;
}
