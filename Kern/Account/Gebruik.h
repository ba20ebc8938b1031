#pragma once

#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The size of the account, the document gebruik/cijfers. The application only writes it.
struct Gebruik {
    QDateTime bijgewerktOp;
    qint64 aantalWerken = 0;
    qint64 aantalPartituren = 0; // files over all works, of every kind
    qint64 bytes = 0;            // their recorded sizes; a file without one adds 0
    QStringList instrumenten;    // distinct (exact), sorted
    qint64 aantalLeerlingen = 0;
    qint64 aantalAcademies = 0;
    qint64 aantalLesuren = 0;

    // The figures of the library; the counts of pupils, academies and lesson hours as given.
    static Gebruik bereken(const QDateTime& nu, const QList<Werk>& werken, qint64 aantalLeerlingen,
                           qint64 aantalAcademies, qint64 aantalLesuren);
    // Whether the figures must be reported again: always without previous figures, otherwise when
    // any field but the time of computation differs.
    bool verschiltVan(const std::optional<Gebruik>& vorige) const;

    QCborMap naarDocument() const;
    // Every key is required. Throws Leesfout.
    static Gebruik lees(const Documentlezer& lezer);

    bool operator==(const Gebruik&) const = default;
};
