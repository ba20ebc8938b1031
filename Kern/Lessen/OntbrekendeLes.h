#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A lesson the timetable says should have been given but that has no lesson record yet: of one
// enrolment, or of one group hour, on one day.
class OntbrekendeLes {
public:
    OntbrekendeLes(Inschrijving inschrijving, QDateTime datum);
    OntbrekendeLes(Lesuur groepsuur, QDateTime datum);

    const std::optional<Inschrijving>& inschrijving() const { return m_inschrijving; }
    const std::optional<Lesuur>& groepsuur() const { return m_groepsuur; }
    const QDateTime& datum() const { return m_datum; }

    // "groep-" and the hour's id for a group lesson, else the enrolment's id.
    QString inschrijvingId() const;
    // The id the lesson gets once it is written: the holder, "_" and the day in Brussels.
    QString lesId() const;
    QString id() const { return lesId(); }

    bool operator==(const OntbrekendeLes&) const = default;

private:
    std::optional<Inschrijving> m_inschrijving;
    std::optional<Lesuur> m_groepsuur;
    QDateTime m_datum;
};

size_t qHash(const OntbrekendeLes& les, size_t seed = 0);
