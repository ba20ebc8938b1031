#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Roosterplanner.h"
#include "Tarsendo/Planner/NaamregelModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// One lesson hour on the proposal board with the pupils the proposal puts there: whether the group
// is too big for the hour or for the grades in it, or mixes the first grade with another, and the drop
// that moves a pupil here, pinned. Made anew with the board; nothing is refused for capacity.
class UurkaartModel {
public:
    enum class Telkleur { secundair, oranje, rood };

    static const QString leegtekst;
    // The first grade shares the hour with another grade.
    static const NaamregelModel::Teken gemengdteken;

    // `leden` in the board's order, which the card keeps.
    UurkaartModel(Administratie& administratie, Lesuur uur, QList<Inschrijving> leden);

    const Lesuur& uur() const { return m_uur; }
    const QList<Inschrijving>& leden() const { return m_leden; }

    // "14:00–14:50".
    QString tijdvak() const;
    Roosterplanner::Oordeel oordeel() const;
    // The octagon, only while the first grade is mixed.
    std::optional<NaamregelModel::Teken> gemengd() const;
    // "3/4": members over places.
    QString telling() const;
    // Red above the places before orange above what the grades allow.
    Telkleur telkleur() const;
    std::optional<QString> telhulp() const;
    // The hour's academy and branch.
    QString plaats() const;
    // "leeg" while nobody is on the card.
    std::optional<QString> leeg() const;
    // One row per member, on this card's hour.
    QList<NaamregelModel> naamregels() const;

    // Every dropped pupil goes to this hour, pinned; other texts are ignored. Refused without a pupil.
    bool ontvang(const QStringList& teksten);

private:
    Administratie* m_administratie;
    Lesuur m_uur;
    QList<Inschrijving> m_leden;
};
