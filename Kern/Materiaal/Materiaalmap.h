#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QString>

// One folder of the teacher's own material; stored as materiaalmappen/{id}.
struct Materiaalmap {
    QString id;
    QString naam;

    QCborMap naarDocument() const;
    // Both keys are required. Throws Leesfout.
    static Materiaalmap lees(const Documentlezer& lezer);

    bool operator==(const Materiaalmap&) const = default;
};
