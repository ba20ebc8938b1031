#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class Kalender;

// One coming day on which an enrolment has a lesson, offered to put a lesson item on. Made in
// memory; never stored. The store knows it as `Administratie::Lesdag`.
struct Lesdag {
    QString inschrijvingId;
    QDateTime datum;            // the start of the day
    std::optional<QString> vak; // the subject, only when the pupil has several enrolments

    // The enrolment id, "-" and the seconds from 1 January 2001 UTC as a decimal with a point.
    QString id() const;
    // "vandaag", "morgen", else e.g. "dinsdag 3 september"; `nu` decides which day is today.
    QString dagtekst(const Kalender& kalender, const QDateTime& nu) const;
    // The day text, capitalised, in the computer's calendar; " · " and the subject when set.
    QString titel(const QDateTime& nu) const;
    // What is said once the item stands on this day's lesson.
    QString bevestiging(const QString& weergavenaam, const QString& leerlingnaam, const QDateTime& nu) const;

    bool operator==(const Lesdag&) const = default;
};

size_t qHash(const Lesdag& dag, size_t seed = 0);
