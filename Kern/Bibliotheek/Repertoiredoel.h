#pragma once

#include <QHash>
#include <QString>

// Whose repertoire a choice fills: one enrolment, or every member of a group lesson hour through the
// items that carry the hour's id. Two targets are the same when kind and id agree; `naam` is only
// the label shown.
struct Repertoiredoel {
    enum class Soort { inschrijving, groep };

    Soort soort = Soort::inschrijving;
    QString id; // an enrolment's id, or a group lesson hour's
    QString naam;

    static Repertoiredoel inschrijving(const QString& id, const QString& naam = {}) {
        return Repertoiredoel{Soort::inschrijving, id, naam};
    }
    static Repertoiredoel groep(const QString& lesuurId, const QString& naam = {}) {
        return Repertoiredoel{Soort::groep, lesuurId, naam};
    }

    bool operator==(const Repertoiredoel& ander) const { return soort == ander.soort && id == ander.id; }
};

inline size_t qHash(const Repertoiredoel& doel, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(doel.soort), doel.id);
}
