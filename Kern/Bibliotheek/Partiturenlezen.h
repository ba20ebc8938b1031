#pragma once

#include "Kern/Bibliotheek/Partiturenregel.h"
#include "Kern/Bibliotheek/Partiturenvak.h"
#include "Kern/Bibliotheek/Partiturenvondst.h"
#include "Kern/Bibliotheek/Partituurkoppeling.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class Administratie;

// The rules of reading a batch of score and recording files into the library: a row per file with
// the work its name points to, the tabs that sort the rows, the choices by hand, the objections that
// hold a file back and the line that sums up an upload.
namespace Partiturenlezen {

// Files above these sizes could not be fetched again.
inline constexpr qint64 grootsteGeluid = 26'214'400;
inline constexpr qint64 grootsteBestand = 20'971'520;

inline const QString teGroot = QStringLiteral("te groot");
inline const QString staatErAlBij = QStringLiteral("staat er al bij");

using Opgeladen = QMap<Werk::Bestand::Soort, int>;

// Values only: safe on a worker thread. Without a match the row stays behind (`overslaan`).
Regel maakRegel(const Vondst& vondst, const Partituurkoppeling::Kaartenbak& kaartenbak);
QList<Regel> maakRegels(const QList<Vondst>& vondsten, const Partituurkoppeling::Kaartenbak& kaartenbak);

// The new-works switch: rows without a work that were not chosen by hand become `nieuw` when on,
// `overslaan` when off; nothing else moves.
void pasNieuweWerkenToe(QList<Regel>& regels, bool maakNieuweWerken);

bool hoortIn(Vak vak, const Regel& regel);
qsizetype aantal(Vak vak, const QList<Regel>& regels);
// In list order.
QList<Regel> getoond(const QList<Regel>& regels, Vak vak);

// "te groot" above the size limit of the file's kind (an unknown size never is), else "staat er al
// bij" when the target work already holds a file of that name.
std::optional<QString> bezwaarVoor(const Regel& regel, const Administratie& administratie);
// Every row's objection again; a later row with the name of an earlier row for the same work that
// goes along also "staat er al bij", so a work never gets the same name twice from one batch.
void zetBezwaren(QList<Regel>& regels, const Administratie& administratie);

// A choice by hand: the target set, `handmatig` on, `zekerheid` cleared and the objections checked
// again. False, and nothing changed, for an id that is not in the list.
bool kies(QList<Regel>& regels, const QString& regelId, const Regel::Doel& doel,
          const Administratie& administratie);
bool kiesWerk(QList<Regel>& regels, const QString& regelId, const QString& werkId,
              const Administratie& administratie);
bool kiesNieuw(QList<Regel>& regels, const QString& regelId, const Administratie& administratie);
bool kiesOverslaan(QList<Regel>& regels, const QString& regelId, const Administratie& administratie);

// By name in the order of a file manager, case-insensitive and with numbers by value; stable, so
// rows of equal names keep their order.
void sorteer(QList<Regel>& regels);

// The rows that go along, in list order: no objection and not skipped.
QList<Regel> opTeLaden(const QList<Regel>& regels);

// The work a `nieuw` row makes (without an id), and the key under which rows share that work.
Werk nieuwWerk(const Regel& regel);
QString werksleutel(const Regel& regel);

// "3 partituren opgeladen", "1 partituur en 2 opnames opgeladen", "Niets opgeladen".
QString uitkomsttekst(const Opgeladen& opgeladen);

} // namespace Partiturenlezen
