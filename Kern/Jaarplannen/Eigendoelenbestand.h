#pragma once

#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Lijstweigering.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <variant>

// The teacher's own curriculum goals as a spreadsheet: a sheet read into goals with a warning per
// row that could not be read as it stood, the sample sheet, and a sheet of goals to save. The sheets
// are CSV files; the columns are Graad, Richting, Kerncompetentie, Code and Tekst. Reading touches no
// store: the goals get fresh ids, which the store replaces with its own when it adds them.
namespace Eigendoelenbestand {

struct Inlezing {
    QList<Onderwijsdoel> doelen; // one per accepted row, in row order
    QStringList waarschuwingen;  // one per problem, in row order

    bool operator==(const Inlezing&) const = default;
};

enum class Fout { onleesbaar, leeg, teGroot };
// The Dutch text shown to the teacher.
QString beschrijving(Fout fout);

// Bytes that are no list (`lijsttekst`) are refused as the imports refuse them.
using Uitkomst = std::variant<Inlezing, Fout, Lijstweigering>;

// Larger files are refused before they are read: no sheet of goals comes near this size, and the
// rows of such a file would take many times its size in memory.
inline constexpr qint64 grootsteBestand = 26'214'400; // 25 MiB

enum class Kolom { graad, richting, kerncompetentie, code, tekst };

// Where the known columns stand in a sheet, as its header row names them.
class Kolommen {
public:
    // The columns of a header row: one with a cell "Graad" and a cell "Tekst" or "Doel", compared in
    // their search form; of two cells naming one column the leftmost counts, unknown cells are ignored.
    static std::optional<Kolommen> uitKoprij(const QStringList& rij);

    // The row's cell in that column, trimmed; "" when the sheet lacks the column or the row the cell.
    QString waarde(Kolom kolom, const QStringList& rij) const;

private:
    std::array<qsizetype, 5> m_positie{-1, -1, -1, -1, -1};
};

// The goals of a sheet (UTF-8, Windows-1252 or UTF-16; tab, ";" or ","), or `onleesbaar` without a
// header row, `leeg` without any goal (its warnings dropped), `teGroot` above `grootsteBestand`, the
// refusal of bytes that are no list.
Uitkomst lees(const QByteArray& bytes, const QStringList& rubrieknamen);
// `lees` of a file's bytes; a file above `grootsteBestand` is refused without reading it, and a file
// that cannot be read is `onleesbaar`.
Uitkomst leesBestand(const QString& pad, const QStringList& rubrieknamen);

// The rubric position a core-competence cell names: a number 1 up to the number of rubrics, else the
// first rubric whose name has the cell's search form, else the first whose name's form begins with it.
std::optional<qint64> kerncompetentie(QStringView tekst, const QStringList& rubrieknamen);

// The sample sheet: the five columns and three example goals.
Csvbestand voorbeeld();
// A sheet of the goals in the given order, which `lees` reads back to the same grade, direction,
// core competence, code and text; a rubric position outside the list is written "Andere".
Csvbestand rekenblad(const QList<Onderwijsdoel>& doelen,
                     const QStringList& rubrieknamen = Onderwijsdoelen::rubrieknamen());

} // namespace Eigendoelenbestand
