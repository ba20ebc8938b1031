#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Planner/Graadkleur.h"

#include <QString>

#include <optional>

class Administratie;

// One pupil on a single line of the proposal board: on an hour card, in the unplaced box or among the
// pupils without lesson moments. Its marks tell why the pupil stands where it stands; the lock releases
// a pin. Built from a copy of the enrolment whenever the board is built; it keeps nothing else.
class NaamregelModel {
public:
    // A symbol of the row, with its colour and tooltip; the legend beside the board shows the same.
    struct Teken {
        enum class Kleur { gewoon, tertiair, roze, oranje, rood };
        QString symbool;
        Kleur kleur = Kleur::gewoon;
        QString hulp;
        bool operator==(const Teken&) const = default;
    };

    // The hour under the row is one the pupil prefers.
    static const Teken opVoorkeur;
    // The pupil chose other hours, not this one.
    static const Teken nietGekozen;
    // No proposal, and the pupil has a lesson hour already; not clickable.
    static const Teken heeftLesuur;
    // Pinned by the teacher; a click lets the planner place the pupil again.
    static const Teken verzet;

    // `uurId`: the hour of the card the row stands on; none in the unplaced box and the list of pupils
    // without lesson moments.
    NaamregelModel(Administratie& administratie, Inschrijving inschrijving,
                   std::optional<QString> uurId = std::nullopt);

    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const std::optional<QString>& uurId() const { return m_uurId; }

    Graadkleur graadkleur() const;
    // The full name; "?" when the store lacks the pupil, "Naamloze leerling" without a name.
    QString naam() const;
    // Study year and the first three characters of the subject, each when present, joined by a space:
    // "3.2 Pia".
    QString detail() const;
    // Only on a card: the heart or the triangle, or nothing.
    std::optional<Teken> keuzeteken() const;
    std::optional<Teken> plaatsteken() const;
    // Whether the placement mark is the lock, which takes clicks.
    bool heeftSlot() const;
    // The lock's click; nothing without it.
    void klikSlot();
    // What a drag of the row carries.
    QString lading() const;

private:
    Administratie* m_administratie;
    Inschrijving m_inschrijving;
    std::optional<QString> m_uurId;
};
