#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>
#include <QStringList>

// The planner's palette of lesson hours to drag onto pupils: per weekday, first one badge per run of
// two or more back-to-back hours, then one badge per hour. Nothing here is clicked; each badge drags
// the ids of its hours.
struct Urenpalet {
    // How a badge is drawn: a run as `kan`, a single hour as `uit`.
    enum class Stand { uit, kan };

    struct Badge {
        QString tekst; // "14:00–15:40" for a run, "14:00" for an hour
        Stand stand = Stand::uit;
        QString hulp;          // "Het hele blok", or the hour's description
        QStringList lesuurIds; // in time order

        // The drag's text.
        QString lading() const;
        bool operator==(const Badge&) const = default;
    };

    struct Dag {
        Weekdag weekdag = Weekdag::maandag;
        QString naam; // "Maandag"
        QList<Badge> badges;
        bool operator==(const Dag&) const = default;
    };

    static const QString ondertitel;
    static const QString blokhulp;

    // "Lesuren 2025–2026".
    static QString titel(const Schooljaar& jaar);
    // The distinct weekdays of the hours, Monday first.
    static QList<Weekdag> weekdagenMetLesuren(const QList<Lesuur>& lesuren);
    // The hours as the store gives them for the academy (weekly, by weekday and begin), per weekday;
    // weekdays without hours are left out.
    static QList<Dag> dagen(const QList<Lesuur>& lesuren);

    // The take-over card in the place of the days while the year has no hours.
    static QString overnemingsuitleg(const Schooljaar& jaar);
    // "Open het weekrooster" on today's school year, else "Toon " and the year.
    static QString weekroosterknop(const Schooljaar& jaar, const Schooljaar& vandaag);
};
