#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesmomentblok.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Tarsendo/Planner/Graadkleur.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// One pupil in the planner's list of who can when: the pupil, its current hour, the state of its
// request to the family and its chosen moments by block, with the three gestures on them. Built from
// a copy of the enrolment whenever the list is built; every gesture starts from the stored choices
// refreshed from the hours as they are now, and writes them in one go.
class LeerlingmomentrijModel {
public:
    // How a block badge is drawn.
    enum class Stand { kan, voorkeur };

    // A click toggles the preference of the whole block; the context menu removes it.
    struct Blokbadge {
        Lesmomentblok blok;
        QString tekst; // "di 14:00–15:40"
        Stand stand = Stand::kan;
        bool operator==(const Blokbadge&) const = default;
    };

    // What the row says about the pupil's request: a line, or the button to review the answer.
    struct Vraagstatus {
        enum class Soort { tekst, nakijken };
        Soort soort = Soort::tekst;
        QString tekst;
        std::optional<QString> hulp; // the button's tooltip
        Lesmomentvraag vraag;
        bool operator==(const Vraagstatus&) const = default;
    };

    static const QString legetekst;
    static const QString wijzigknop;
    static const QString nakijkknop;
    static const QString weghaalknop;

    // `wijzig` opens the pupil's availability picker; `nakijken` the review of the request's answer.
    LeerlingmomentrijModel(Administratie& administratie, Inschrijving inschrijving,
                           std::function<void()> wijzig, std::function<void(const Lesmomentvraag&)> nakijken,
                           const Klok& klok = Klok::systeem());

    const Inschrijving& inschrijving() const { return m_inschrijving; }
    Graadkleur graadkleur() const;
    // The full name; "?" when the store lacks the pupil, "Naamloze leerling" without a name.
    QString naam() const;
    // Study year and subject, each when present, joined by " · ".
    QString detailtekst() const;
    // "lesuur di 16:30": the first weekly individual hour of the enrolment; none without one.
    std::optional<QString> huidigLesuur() const;
    // Nothing without a request, or once it was taken over or withdrawn.
    std::optional<Vraagstatus> vraagstatus() const;

    // The stored choices, each with the weekday, begin and length of its hour as it is now; a choice
    // whose hour is gone stays as stored.
    QList<Lesmomentkeuze> keuzes() const;
    QList<Blokbadge> blokbadges() const;
    // "Sleep hier een lesuur naartoe" while the enrolment has no choices.
    std::optional<QString> plaatshouder() const;

    // The three gestures: a click on a block, "Weghalen" in its context menu, a drop.
    void klik(const Lesmomentblok& blok);
    void haalWeg(const QStringList& lesuurIds);
    // Whether the drop is taken: only texts of dragged hours count, and at least one id.
    bool ontvang(const QStringList& teksten);

    // Every choice of those hours gets the preference; stored whole, in its order.
    void zetVoorkeur(bool voorkeur, const QStringList& lesuurIds);
    // Appends, not preferred, each hour that exists and is not chosen yet (earlier ids of the same list
    // count); stored also when nothing was added.
    void voegToe(const QStringList& lesuurIds);

    void wijzig() const;
    // Only while the answer waits to be reviewed.
    void kijkNa() const;

private:
    void bewaar(const QList<Lesmomentkeuze>& keuzes);

    Administratie& m_administratie;
    Inschrijving m_inschrijving;
    std::function<void()> m_wijzig;
    std::function<void(const Lesmomentvraag&)> m_nakijken;
    const Klok& m_klok;
};
