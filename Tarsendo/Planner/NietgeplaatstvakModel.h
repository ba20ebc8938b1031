#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Roosterplanner.h"
#include "Tarsendo/Planner/NaamregelModel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// The box beside the proposal board with the pupils it leaves without an hour, each with the reason of
// the planner's last run when it gave one. A pupil dropped on it is pinned as not placed.
class NietgeplaatstvakModel {
public:
    // One listed pupil: its row without hour, the reason, and what a drag of the entry carries.
    struct Regel {
        NaamregelModel naamregel;
        std::optional<QString> reden;
        QString lading;
    };

    static const QString leegtekst;

    // `leden` in the board's order; `redenen` by enrolment id.
    NietgeplaatstvakModel(Administratie& administratie, QList<Inschrijving> leden,
                          QMap<QString, Roosterplanner::Reden> redenen);

    const QList<Inschrijving>& leden() const { return m_leden; }
    // "Niet geplaatst — 2".
    QString titel() const;
    // "Niemand." while nobody is listed.
    std::optional<QString> leeg() const;
    QList<Regel> regels() const;

    // Every dropped pupil is pinned without an hour; other texts are ignored. Refused without a pupil.
    bool ontvang(const QStringList& teksten);

private:
    Administratie* m_administratie;
    QList<Inschrijving> m_leden;
    QMap<QString, Roosterplanner::Reden> m_redenen;
};
