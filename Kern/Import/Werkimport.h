#pragma once

#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Leerlingen/Overgeslagen.h"
#include "Kern/Leerlingen/Verandering.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The works list as a CSV file: its columns, the example and the template, the reading of its rows
// into new works and updates of the library's works, and the library export, which reads back by
// "Id". Pure: the caller passes rows, assignment, works and settings and gets values back.
namespace Werkimport {

// Per managed list, the names the rows use that the list does not hold yet, in the spelling first met.
using Nieuwenamen = QMap<Bibliotheekinstellingen::Lijst, QStringList>;
// Per column of `kolommen`, the 0-based index of the file column assigned to it; a negative entry, or
// none at the end, leaves the column unassigned (as `Leerlingimport::voorgesteldeToewijzing` gives it).
using Toewijzing = QList<qsizetype>;

// A row that becomes a new work.
struct Ingelezen {
    qsizetype regelnummer = 0;
    Werk werk;
    QStringList waarschuwingen; // values not used; the row is still taken

    // Composer, grade, "nr. " and number, category and instruments, those present, joined by " · ".
    QString samenvatting() const;

    bool operator==(const Ingelezen&) const = default;
};

// A row that updates a work of the library.
struct Bijwerking {
    qsizetype regelnummer = 0;
    Werk werk; // the updated copy, same id
    QList<Leerlingimport::Verandering> veranderingen;
    QStringList waarschuwingen;

    bool operator==(const Bijwerking&) const = default;
};

// What reading one list gives.
struct Resultaat {
    QList<Ingelezen> nieuwe;
    QList<Bijwerking> bijwerkingen;
    QList<Leerlingimport::Overgeslagen> dubbels;
    QList<Leerlingimport::Overgeslagen> ongeldig;
    bool heeftIdKolom = false; // a data row has an Id, refused and skipped rows counted
    Nieuwenamen nieuweNamen;   // a list without new names has no entry

    static Resultaat leeg() { return {}; }

    bool operator==(const Resultaat&) const = default;
};

// The eleven columns, "Id" last: an assignment, the template and the export follow this order.
const QList<Leerlingimport::Kolomveld>& kolommen();
// The same without "Id".
const QList<Leerlingimport::Kolomveld>& sjabloonkolommen();
// The help text of a column key; "" for any other text.
QString uitleg(const QString& sleutel);
// Three short lines, joined by line feeds: a header and two works.
QString voorbeeld();
// The CSV text of the template file: the ten keys and two sample works.
QString sjabloon();
// The header and one row per work, ordered by title as a file manager orders names.
QString exporttekst(QList<Werk> werken);

// The cell of the column in the row on one line (`Stuurtekens::opEenRegel`), white space trimmed; ""
// when the column is unassigned or the row too short.
QString cel(const QString& sleutel, const Toewijzing& toewijzing, const QStringList& rij);
bool isToegewezen(const QString& sleutel, const Toewijzing& toewijzing);
// The names of a cell split at "," and ";", trimmed, empty ones dropped; repeats stay.
QStringList lijst(const QString& cel);
// The last run of digits as a number; nothing when there is none or it does not fit 64 bits.
std::optional<qint64> laatsteGetal(const QString& cel);
// "ja", "j", "x", "1", "waar", "true", "yes", "y" or "ster" in search form.
bool isJa(const QString& cel);
// The list's own spelling of the name, else the spelling first met in this reading (which the name
// joins when it is new).
QString naamInLijst(const QString& naam, Bibliotheekinstellingen::Lijst lijst,
                    const Bibliotheekinstellingen& instellingen, Nieuwenamen& nieuweNamen);
QStringList namenInLijst(const QStringList& namen, Bibliotheekinstellingen::Lijst lijst,
                         const Bibliotheekinstellingen& instellingen, Nieuwenamen& nieuweNamen);
// The fields that differ, as texts compared exactly, in the order of the columns.
QList<Leerlingimport::Verandering> veranderingen(const Werk& oud, const Werk& nieuw);

// Reads the data rows (no header) into new works and updates. `eersteRegel` is the row number of the
// first data row; `geleend` the ids of colleagues' works the teacher reads along in, which an import
// cannot write.
Resultaat lees(const QList<QStringList>& rijen, const Toewijzing& toewijzing, const QList<Werk>& werken,
               const Bibliotheekinstellingen& instellingen, qsizetype eersteRegel,
               const QSet<QString>& geleend = {});

} // namespace Werkimport
