#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// "%02d:%02d" of whole minutes after midnight; hours do not wrap at 24 (1470 gives "24:30"). A
// negative number gets a leading "-".
QString tijdVanMinuten(qint64 minuten);

// One slot of the teacher's timetable at one academy in one school year: an individual hour (no
// `vak`) or the group lesson of `vak`; weekly, or one-off on `eenmaligOp`.
struct Lesuur {
    QString id;
    QString academieId;
    Schooljaar schooljaar;
    Weekdag weekdag = Weekdag::maandag;
    qint64 beginMinuut = 0;
    qint64 duurMinuten = 60;
    std::optional<QString> vestiging; // id of the academy's branch
    std::optional<QString> lokaal;    // free text
    qint64 maxLeerlingen = 4;
    std::optional<QString> vak; // the group subject of a group hour
    std::optional<QDateTime> eenmaligOp;
    std::optional<QDateTime> inPlaatsVan; // the date of the moved lesson a one-off hour replaces
    QStringList deelnemers;               // enrolment ids of a one-off hour
    Jaarplan jaarplan;

    bool isGroepsuur() const { return vak.has_value(); }
    bool isEenmalig() const { return eenmaligOp.has_value(); }
    QString begintijd() const { return tijdVanMinuten(beginMinuut); }
    QString eindtijd() const;
    // "14:00–14:50".
    QString tijdvak() const;
    // "Dinsdag" for a weekly hour; for a one-off hour its date in Brussels, as "Woensdag 5 maart".
    QString dagtekst() const;
    // Day text, time span and `lokaal` (when present) joined by " · ".
    QString omschrijving() const;

    // Every key in order; the five optionals only when present.
    QCborMap naarDocument() const;
    // `id` is required; the other keys take the defaults above when missing or null, `schooljaar`
    // the school year of the moment of reading. Throws Leesfout.
    static Lesuur lees(const Documentlezer& lezer);

    bool operator==(const Lesuur&) const = default;
};

inline size_t qHash(const Lesuur& record, size_t seed = 0) {
    return recordhash(record, seed);
}

// The name of a group lesson: the hour's subject trimmed, with a capital first letter, or
// "Groepsles" when there is none.
QString naamVanGroepsuur(const std::optional<Lesuur>& lesuur);
// A weekly hour counts on any date; a one-off hour only on the day of the given date in Brussels.
bool lesuurValtOpDatum(const Lesuur& lesuur, const std::optional<QDateTime>& datum);
