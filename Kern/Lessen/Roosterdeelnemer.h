#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"

#include <QList>
#include <QString>
#include <QStringList>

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

    bool heeftLesmoment() const;
    bool heeftAdres() const { return !adressen.isEmpty(); }
    // The contacts ticked for mail on the pupil's card; none while no lesson has a moment.
    QList<Contactgegeven> mailontvangers() const;
    // "piano · ma 16:00–16:30   notenleer · wo 14:00–15:00", or "Nog geen lesmoment".
    QString momenttekst() const;
    // One line per lesson with a moment: "naam — vak — moment".
    QStringList regels() const;

    bool operator==(const Roosterdeelnemer&) const = default;
};

inline size_t qHash(const Roosterdeelnemer::Les& les, size_t seed = 0) {
    return qHashMulti(seed, les.vak, les.moment.has_value(), les.moment.value_or(QString()));
}

inline size_t qHash(const Roosterdeelnemer& deelnemer, size_t seed = 0) {
    return qHashMulti(seed, deelnemer.id, deelnemer.naam, deelnemer.lessen, deelnemer.adressen);
}
