#pragma once

#include "Kern/Documentlezer.h"

#include <QCborMap>
#include <QString>

// One weekly lesson hour a pupil can attend, kept in an enrolment's `lesmomenten`.
struct Lesmomentkeuze {
    QString lesuurId;
    bool voorkeur = false;
    qint64 weekdag = 1; // 1 (Monday) to 7 (Sunday), copied from the hour
    qint64 beginMinuut = 0;
    qint64 duurMinuten = 60;

    const QString& id() const { return lesuurId; }

    // All five keys, the weekday as its number.
    QCborMap naarDocument() const;
    // Missing keys: "", false, Monday, 0 and 60 minutes. The weekday reads as a stored weekday does
    // (never fails). Throws Leesfout for another type.
    static Lesmomentkeuze lees(const Documentlezer& lezer);

    bool operator==(const Lesmomentkeuze&) const = default;
};
