#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"

#include <QList>
#include <QString>

#include <optional>

// One pupil in the timetable mail: a line per lesson hour of each subject, and the pupil's mail
// contacts. Never stored.
struct Roosterdeelnemer {
    struct Les {
        QString vak;
        std::optional<QString> moment; // absent while the subject has no lesson hour

        bool operator==(const Les&) const = default;
    };

    QString id;
    QString naam;
    QList<Les> lessen;
    QList<Contactgegeven> adressen;

    bool operator==(const Roosterdeelnemer&) const = default;
};

inline size_t qHash(const Roosterdeelnemer::Les& les, size_t seed = 0) {
    return qHashMulti(seed, les.vak, les.moment.has_value(), les.moment.value_or(QString()));
}

inline size_t qHash(const Roosterdeelnemer& deelnemer, size_t seed = 0) {
    return qHashMulti(seed, deelnemer.id, deelnemer.naam, deelnemer.lessen, deelnemer.adressen);
}
