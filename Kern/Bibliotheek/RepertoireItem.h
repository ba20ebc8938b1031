#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Bibliotheek/RepertoireStatus.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One work of the library, or some of its parts, on the repertoire of one pupil's enrolment for one
// school year; stored as repertoire/{id}.
struct RepertoireItem {
    QString id;
    QString inschrijvingId;
    Schooljaar schooljaar;
    QString werkId;
    RepertoireStatus status = RepertoireStatus::inStudie;
    QStringList delen; // chosen parts; empty means the whole work
    QStringList afgewerkteDelen;
    std::optional<QDateTime> begonnen;
    std::optional<QDateTime> afgewerkt;
    std::optional<QString> uitvoering;
    std::optional<QString> opmerking;
    std::optional<QString> titel;     // the work's title, kept on the item when the work is deleted
    std::optional<QString> componist; // likewise
    std::optional<QString> groepsuurId;

    bool heleWerk() const { return delen.isEmpty(); }
    bool deelsAf() const;
    QStringList gesorteerdeDelen(const std::optional<Werk>& werk) const;
    // The parts in the work's order, finished ones marked while the item is partly finished.
    std::optional<QString> delentekst(const std::optional<Werk>& werk) const;
    // "3 van 5 af", or the status text.
    QString standtekst() const;
    // The title (the work's, the item's own or "Onbekend werk"), then " · " and the parts text.
    QString titelMetDelen(const std::optional<Werk>& werk) const;
    // One line for all items of one work.
    static QString titelVoorWerk(const QList<RepertoireItem>& items, const std::optional<Werk>& werk,
                                 const QString& werkId);
    // Finished parts follow the chosen parts; the status follows the finished parts; a newly
    // finished item is stamped with `nu`.
    void normaliseer(const QDateTime& nu);

    // The optionals only when present.
    QCborMap naarDocument() const;
    // `id`, `inschrijvingId`, `schooljaar` and `werkId` are required. The older key `deel` stands
    // in for a missing `delen`; a missing `afgewerkteDelen` counts every part of a finished item as
    // finished. Throws Leesfout.
    static RepertoireItem lees(const Documentlezer& lezer);

    bool operator==(const RepertoireItem&) const = default;
};

// Sorts the names by their first place in the reference list (stable); names it lacks go last.
void sorteerVolgensVolgorde(QStringList& namen, const QStringList& volgorde);
