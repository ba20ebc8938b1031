#pragma once

#include "Kern/Bibliotheek/Kastsleutel.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Bibliotheek/Werkrij.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class Administratie;

// The library table's data: the rows that pass the filters, how many works were offered before
// filtering, and what the filter menus offer (taken from every offered work, not the shown ones).
struct Kastgegevens {
    QList<Werkrij> rijen;
    qint64 totaal = 0;
    QList<Werk::Graad> graden; // in grade order, part grades included
    QStringList categorieen;   // plain text order
    QStringList trefwoorden;   // name order
    QStringList eigenaars;     // plain text order
    // Per row its place among every work offered in the view (`Kastvoorraad`).
    std::vector<qsizetype> plaatsen;

    // The rows in the order the works are offered; the key's version is not read. Without a cache:
    // `Kastcache` keeps the offered works between keys.
    static Kastgegevens bouw(const Administratie& administratie, const Kastsleutel& sleutel);

    // The store's offer (own works, then the borrowed ones not taken over or hidden), each
    // (owner, work) once; the favourites view keeps the own favourites only.
    static QList<Kastwerk> zichtbareWerken(const Administratie& administratie, bool enkelFavorieten);
    static Repertoirelid repertoirelid(const RepertoireItem& item,
                                       const QHash<QString, Inschrijving>& inschrijvingen,
                                       const QHash<QString, Leerling>& leerlingen);
    // Whether works may be put on the enrolment's repertoire from the library: of the school year in
    // view, its pupil among the given ones, and no group subject (whose repertoire is the group's).
    static bool isRepertoiredoel(const Administratie& administratie, const Inschrijving& inschrijving,
                                 const QHash<QString, Leerling>& actieveLeerlingen);
    // Stable, by name in the name order.
    static void sorteerRepertoireleden(QList<Repertoirelid>& leden);
    // "1 werk", "12 werken", or "3 van 12" while a filter hides some.
    static QString aantaltekst(qint64 rijen, qint64 totaal);
    // By id; of a repeated id the first record counts.
    static QHash<QString, Inschrijving> inschrijvingenOpId(const QList<Inschrijving>& inschrijvingen);
    static QHash<QString, Leerling> leerlingenOpId(const QList<Leerling>& leerlingen);
    // The repertoire items, of any enrolment and year, that name one of the works: items, not pupils.
    static qint64 repertoiretotaal(const Administratie& administratie, const QStringList& werkIds);
    // The own works behind the rows, in row order; a colleague's work is left out.
    static QList<Werk> exportwerken(const Administratie& administratie, const QList<Werkrij>& rijen);

    bool operator==(const Kastgegevens&) const = default;
};
