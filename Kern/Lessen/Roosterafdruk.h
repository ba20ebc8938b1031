#pragma once

#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// What the printed week timetable of one academy holds: a title, a subtitle and the weekdays that
// have hours, each with its hours as cards.
struct Roosterafdruk {
    struct Uur {
        QString id;
        QString tijd;   // "14:00–14:50"
        QString plaats; // place label, and " · " and the room when it has one
        std::optional<QString> vak;
        QString bezetting;
        QStringList namen; // one line per enrolment: name, and " · " and the study year when known

        static Uur maak(const Lesuur& lesuur, const Administratie& administratie);

        bool operator==(const Uur&) const = default;
    };

    struct Dag {
        QString naam; // "maandag" … "zondag"
        QList<Uur> uren;

        bool operator==(const Dag&) const = default;
    };

    QString titel; // "Weekrooster 2025–2026"
    QString ondertitel;
    QList<Dag> dagen; // only days with hours, Monday first

    // The hours are printed as given, without filtering: per weekday, stably by begin.
    static Roosterafdruk maak(const Administratie& administratie, const QList<Lesuur>& uren,
                              const QString& ondertitel);

    bool operator==(const Roosterafdruk&) const = default;
};
