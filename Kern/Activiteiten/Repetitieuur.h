#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// A time slot of an activity: a play moment of a recital or an hour of a piano rehearsal, stored
// inside the activity's `uren`.
struct Repetitieuur {
    QString id;
    QDateTime begin;
    QDateTime einde;
    QStringList inschrijvingIds; // participant ids placed in the slot

    // "19:30 – 19:45" in the calendar's locale and time zone (also known as `tijdvak`).
    QString tijdtekst(const Kalender& kalender) const;
    // A copy on the given day at the same hours. A slot past midnight keeps its length; an end that
    // was not after its begin becomes the begin.
    Repetitieuur verplaatst(QDate dag, const Kalender& kalender) const;

    QCborMap naarDocument() const;
    // All four keys are required. Throws Leesfout.
    static Repetitieuur lees(const Documentlezer& lezer);

    bool operator==(const Repetitieuur&) const = default;
};
