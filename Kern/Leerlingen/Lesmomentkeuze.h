#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

struct Lesuur;

#include <QCborMap>
#include <QString>

// One lesson moment chosen by or offered to a family for an enrolment.
struct Lesmomentkeuze {
    QString lesuurId;
    bool voorkeur = false; // the family's preferred moment
    Weekdag weekdag = Weekdag::maandag;
    qint64 beginMinuut = 0; // minutes after midnight
    qint64 duurMinuten = 60;

    const QString& id() const { return lesuurId; }

    // The hour's id, weekday, begin and length, with the given preference.
    static Lesmomentkeuze vanLesuur(const Lesuur& lesuur, bool voorkeur);

    QCborMap naarDocument() const;
    // Every key may be missing or null, with the defaults above. Throws Leesfout.
    static Lesmomentkeuze lees(const Documentlezer& lezer);

    bool operator==(const Lesmomentkeuze&) const = default;
};

inline size_t qHash(const Lesmomentkeuze& record, size_t seed = 0) {
    return recordhash(record, seed);
}
