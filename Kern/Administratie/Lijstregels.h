#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Repertoirekeuze.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// How the store thins out a list: each rule keeps the elements whose key is not yet in a seen-set
// shared with the caller for one call, in their order, and never reorders. Texts count as equal
// when they are canonically equivalent (a composed and a decomposed accent are the same text).
namespace Lijstregels {

// The key of a subject name: folded, "-" and "_" as spaces, "." removed, trimmed.
QString instrumentsleutel(QStringView naam);

// Each text once.
QStringList zonderDubbels(const QStringList& teksten, QSet<QString>& gezien);
// Each non-empty text once; a text of spaces is not empty.
QStringList nietLegeZonderDubbels(const QStringList& teksten, QSet<QString>& gezien);
// Each subject whose key is new.
QList<Academie::Instrument> nieuweInstrumenten(const QList<Academie::Instrument>& instrumenten,
                                               QSet<QString>& gezien);
// The first enrolment of each pupil in each school year.
QList<Inschrijving> eenPerLeerlingEnJaar(const QList<Inschrijving>& inschrijvingen, QSet<QString>& gezien);
// The first repertoire item of each work.
QList<RepertoireItem> eenPerWerk(const QList<RepertoireItem>& items, QSet<QString>& gezien);
// The key under which a borrowed work counts as taken over: owner id, U+0001, work id.
QString overnamesleutel(const QString& eigenaarId, const QString& werkId);
// The works of one lender that the teacher has not taken over; the set is only looked up.
QList<Werk> nogNietOvergenomen(const QList<Werk>& werken, const QString& eigenaarId,
                               const QSet<QString>& gezien);
// Each (work, part) once.
QList<Repertoirekeuze> keuzesZonderDubbels(const QList<Repertoirekeuze>& keuzes, QSet<QString>& gezien);
// The goal links of the listed works only.
QMap<QString, QStringList> werkdoelenVan(const QMap<QString, QStringList>& werkdoelen,
                                         const QStringList& werkIds);
// Whether both hold the same records, as sets: order and repeats do not count. For enrolments,
// pupils and works.
template <typename Record>
bool zelfdeRecords(const QList<Record>& a, const QList<Record>& b);

} // namespace Lijstregels
