#pragma once

#include "Kern/Academies/Leerjaar.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Administratie;

// What the year plan views ask of the store: the direction and curriculum goals of an enrolment,
// the plan holders with their plans and works, and the templates. Read-only: nothing here writes.
namespace Jaarplangegevens {

std::optional<QString> richtingsnaam(const Administratie& administratie, const std::optional<QString>& code,
                                     const std::optional<QString>& academieId);
QList<Onderwijsdoel> onderwijsdoelen(const Administratie& administratie,
                                     const std::optional<Leerjaar>& leerjaar,
                                     const std::optional<QString>& richting);
QList<Onderwijsdoel> onderwijsdoelenVoorInschrijving(const Administratie& administratie,
                                                     const Inschrijving& inschrijving);
bool richtingOntbreekt(const Administratie& administratie, const Inschrijving& inschrijving);
// The source of a grade's goals, "muziek · 3de graad · vertolkend"; the first grade is the cross-domain
// initiation, and the direction is written in lower case.
QString doelenbronnaam(const std::optional<Leerjaar>& leerjaar, const std::optional<QString>& richting);
// That of the enrolment's goals: its direction only when a goal offered belongs to one.
QString doelenbronnaamVanInschrijving(const Administratie& administratie, const Inschrijving& inschrijving);
std::optional<QString> richtingsnaamVanInschrijving(const Administratie& administratie,
                                                    const Inschrijving& inschrijving);

Jaarplan jaarplanVan(const Administratie& administratie, const QString& houderId);
// The enrolment that stands for a group hour in its plan, never stored: the hour's id, year, subject
// and plan, and what its members share.
Inschrijving groepsinschrijving(const Administratie& administratie, const Lesuur& lesuur);
// The enrolments of the store's year, then its weekly group hours, each in stored order.
QList<Inschrijving> jaarplanhouders(const Administratie& administratie);
// The stored templates that fit, most specific first (ties in name order).
QList<Jaarplansjabloon> passendeSjablonen(const Administratie& administratie, const Inschrijving& houder);
// Those, and the others in store order.
std::pair<QList<Jaarplansjabloon>, QList<Jaarplansjabloon>> sjablonenVoor(const Administratie& administratie,
                                                                          const Inschrijving& houder);
// The templates the plan lists, in its order, while one of their item texts or attachment names is
// still in it.
QList<Jaarplansjabloon> sjablonenInJaarplan(const Administratie& administratie, const QString& houderId);
// The goal ids those templates would still add to the plan's items, each template counted on its own.
qint64 aantalNieuweSjabloondoelen(const Administratie& administratie, const QString& houderId);
// The same for one own template; 0 for an unknown id.
qint64 aantalNieuweDoelenVanSjabloon(const Administratie& administratie, const QString& sjabloonId,
                                     const QString& houderId);
// The enrolment with that id; else, for a lesson hour with that id, an enrolment made for its
// group: no pupil, the hour's year, subject and plan, and what its members share.
std::optional<Inschrijving> inschrijvingVoorJaarplan(const Administratie& administratie, const QString& id);
// The first template whose name has the same search form.
std::optional<Jaarplansjabloon> jaarplansjabloonMetNaam(const Administratie& administratie,
                                                        const QString& naam);
// The attachments whose names (in search form) the plan does not hold yet, in their order.
QList<Les::Bijlage> nieuweBijlagen(const QList<Les::Bijlage>& bijlagen, const Jaarplan& plan);
// A template (not saved) from the plan's items without a work, its note, works and goal links.
std::optional<Jaarplansjabloon> sjabloonUitJaarplan(const Administratie& administratie,
                                                    const QString& houderId, const QString& naam);

} // namespace Jaarplangegevens
