#pragma once

#include <QString>

#include <optional>

// A participant the participant picker offers: a pupil's enrolment or a group lesson hour. Never
// stored.
struct Toondeelnemer {
    QString id; // the participant id
    QString naam;
    QString vak;                      // "Piano · 2.3", "Groepsles · 3 leerlingen"
    std::optional<QString> vestiging; // branch name
    std::optional<qint64> graad;      // grade of the pupil's study year
    bool isGroep = false;

    bool operator==(const Toondeelnemer&) const = default;

    // "1 deelnemer", "3 deelnemers".
    static QString aantaltekst(qsizetype aantal) {
        return aantal == 1 ? QStringLiteral("1 deelnemer")
                           : QString::number(aantal) + QStringLiteral(" deelnemers");
    }
};
