#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class Administratie;

// A snapshot of lessons with the records that describe them, the one input of the lesson summary and
// of the lessons export. Made for one request and never changed after; later changes of the store
// do not reach it.
struct Lessenbron {
    QList<Les> lessen;
    QList<Inschrijving> inschrijvingen;
    QList<Lesuur> lesuren;
    QList<Leerling> leerlingen;
    QList<Academie> academies;
    QList<RepertoireItem> repertoire;
    QMap<QString, QString> werktitels;  // work id → its title as stored, also an empty one
    QMap<QString, QString> componisten; // work id → its composer, only for a work that has one

    // The given arrays as they are, with the store's academies and the titles and composers of the
    // works the repertoire items and lessons name: the own library first, then a borrowed one.
    static Lessenbron maak(QList<Les> lessen, QList<Inschrijving> inschrijvingen, QList<Lesuur> lesuren,
                           QList<Leerling> leerlingen, QList<RepertoireItem> repertoire,
                           const Administratie& administratie);
    // The store's arrays exactly as it holds them; nothing fetched.
    static Lessenbron uitAdministratie(const Administratie& administratie);
    // For one school year, or every school year without `jaar`: the store's records first, then the
    // archived pupils and, unless `jaar` is the year in view, that year's records from the
    // repository. A failing archive read leaves the store's pupils; a failing year read throws the
    // repository's error. With `jaar`, lessons of other years are dropped.
    static QCoro::Task<Lessenbron> haal(std::optional<Schooljaar> jaar, Administratie& administratie);

    // The first record with the id, searched from the start.
    std::optional<Inschrijving> inschrijving(const QString& id) const;
    std::optional<Lesuur> lesuur(const QString& id) const;
    std::optional<Leerling> leerling(const QString& id) const;
    // The work's title, else the item's own, else "Onbekend werk", trimmed; then " · " and the parts
    // in the item's order when it names parts. No composer.
    QString titel(const RepertoireItem& item) const;
    // By `datum`, ascending; lessons of the same moment keep their order.
    static void sorteerLessen(QList<Les>& lessen);

    // The first record of each id, in order: those of `lijst`, then those of `daarna` (taken over, not
    // copied) whose id `lijst` does not hold.
    template <typename T>
    static QList<T> uniekOpId(const QList<T>& lijst, QList<T> daarna = {});

    bool operator==(const Lessenbron&) const = default;
};

template <typename T>
QList<T> Lessenbron::uniekOpId(const QList<T>& lijst, QList<T> daarna) {
    QSet<QString> gezien;
    gezien.reserve(lijst.size() + daarna.size());
    QList<T> uit;
    uit.reserve(lijst.size() + daarna.size());
    // One lookup per record: the set grows only by an id it did not hold.
    const auto nieuw = [&gezien](const T& record) {
        const qsizetype voor = gezien.size();
        gezien.insert(record.id);
        return gezien.size() != voor;
    };
    for (const T& record : lijst)
        if (nieuw(record))
            uit.append(record);
    for (T& record : daarna)
        if (nieuw(record))
            uit.append(std::move(record));
    return uit;
}
