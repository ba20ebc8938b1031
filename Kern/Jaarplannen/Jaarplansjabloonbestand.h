#pragma once

#include "Kern/Academies/Leerjaar.h"
#include "Kern/Basis/Lijstweigering.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <variant>

// Year-plan templates as a spreadsheet: one row per item, the template's own fields repeated on each
// row. Goals travel as their code and are looked up in the goals source on reading. Ids,
// works, attachments and their goal links stay out of the file.
namespace Jaarplansjabloonbestand {

// In the order of every written file.
enum class Kolom {
    sjabloon,
    vak,
    leerjaar,
    doelgroep,
    richting,
    item,
    periode,
    doelen,
    werkvormen,
    vrijVeld,
    notitie
};
inline constexpr std::array<Kolom, 11> alleKolommen{
    Kolom::sjabloon, Kolom::vak,    Kolom::leerjaar,   Kolom::doelgroep, Kolom::richting, Kolom::item,
    Kolom::periode,  Kolom::doelen, Kolom::werkvormen, Kolom::vrijVeld,  Kolom::notitie};
// The header text written, "Vrij veld" for `vrijVeld`.
QString koptekst(Kolom kolom);
// The column whose header text this is exactly, if any.
std::optional<Kolom> kolomMetKoptekst(QStringView tekst);
// The header text, then the other headers accepted on reading ("Instrument" for Vak, ...).
QStringList kopnamen(Kolom kolom);

struct Inlezing {
    QList<Jaarplansjabloon> sjablonen; // in the order their names first occur
    QStringList waarschuwingen;        // one per problem, in row order
};

// `onleesbaar`: no Sjabloon column (also an empty or undecodable file); `leeg`: a header but no
// template.
enum class Fout { onleesbaar, leeg };
QString beschrijving(Fout fout);

// Bytes that are no list (`lijsttekst`) are refused as the imports refuse them.
using Uitkomst = std::variant<Inlezing, Fout, Lijstweigering>;

// Where each column stands in the file; -1 when it is missing.
using Kolomplaatsen = std::array<qsizetype, 11>;

// The CSV text of the templates, a header row first.
QString schrijf(const QList<Jaarplansjabloon>& sjablonen, const Doelenbron& doelenbron);
// A sample file of two templates to start from.
QString voorbeeldtekst();
// Never stops at a bad cell: each problem is a warning starting "Rij " and the row number.
Uitkomst lees(const QByteArray& bytes, const Doelenbron& doelenbron);

// The row's cell under the column, trimmed; "" when the file lacks the column or the row the cell.
QString cel(const QStringList& rij, const Kolomplaatsen& plaatsen, Kolom kolom);
// true for "v" and "volw…", false for "j" and "jong…" (search form); nothing otherwise.
std::optional<bool> leesDoelgroep(QStringView tekst);

struct Leerjaarcel {
    std::optional<Leerjaar> leerjaar;
    bool volwassenen = false; // the cell ended in "V"
};
// "2,1", "2.1 V" and "S.1" are read too: spreadsheets write decimal commas.
Leerjaarcel leesLeerjaar(QStringView tekst);
// Pieces between ";", line breaks and spaces (a tab does not separate), commas trimmed at the ends.
QStringList splitsDoelen(QStringView tekst);

struct Doelzoeking {
    std::optional<QString> id;
    QString fout; // when no id: the reason, the reference between ‘ and ’
};
// A goal id as it stands, else a code (one leading D or d dropped on both sides, "," read as ".")
// compared exactly within the grade and, when given, the direction key.
Doelzoeking zoekDoel(const QString& verwijzing, std::optional<qint64> graad,
                     const std::optional<QString>& richting, const Doelenstand& stand);

// The search form without spaces, to compare header cells.
QString kopvorm(QStringView tekst);
// "2 sjablonen ingelezen, 1 vervangen.": the parts joined, first letter raised.
QString meldingszin(const QStringList& delen);

} // namespace Jaarplansjabloonbestand
