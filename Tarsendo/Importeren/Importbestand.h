#pragma once

#include "Kern/Basis/Csvtekst.h"
#include "Kern/Leerlingen/Leerlingimport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// The files both import sheets read as text: which kinds, how large, and what they tell the teacher of
// a file they do not read.
namespace Importbestand {

// A list of pupils or works stays far below this (a thousand pupils take some 200 kB): a larger file
// is not the list, and is refused unread. It also keeps reading and splitting a file, which the sheets
// do while the teacher waits, to a moment.
inline constexpr qint64 grootste = 5 * 1024 * 1024;

// Whether a file with this extension (lower case, without the dot) is read as a list.
bool leesbaar(const QString& extensie);
// The message for a file the sheets cannot read, a spreadsheet's own format for one.
QString onleesbaar(const QString& extensie);
// The message for a file over `grootste`.
QString teGroot(const QString& bestandsnaam);
// The message that a quote on that line of the text is never closed (`Csvtabel::openAanhalingsteken`).
QString openAanhalingsteken(qsizetype regel);
// The message that a quote on one line is closed in the middle of a cell of a later one
// (`Csvtabel::verdwaaldAanhalingsteken`).
QString verdwaaldAanhalingsteken(const Csvtabel::Verdwaald& verdwaald);
// The message that a quoted cell over several lines goes to a field of one line (`eenregelig` of its
// key), which takes those lines as one: the first such cell of the rows from `vanaf` (`regels` says
// where each begins, `Csvtabel::regels`) under the assignment (per field the file column or -1),
// with its lines, and how many more there are; none when no such cell is assigned.
std::optional<QString> meerregeligeCel(const QList<QStringList>& rijen, const QList<qsizetype>& regels,
                                       qsizetype vanaf, const QList<qsizetype>& toewijzing,
                                       const QList<Leerlingimport::Kolomveld>& velden,
                                       const std::function<bool(const QString& sleutel)>& eenregelig);
// The messages of the quotes the table read as plain characters and of a cell over several lines,
// one after the other; none when every quote was in order.
std::optional<QString> aanhalingstekens(const std::optional<qsizetype>& open,
                                        const std::optional<Csvtabel::Verdwaald>& verdwaald,
                                        const std::optional<QString>& meerregelig = std::nullopt);

// The bytes of the file at a path; nothing when it is no file or cannot be read.
using Lezer = std::function<std::optional<QByteArray>(const QString& pad)>;
// The bytes of a regular file, at most `grootste` + 1 of them, so a file that grew since its size was
// asked is not read whole either.
std::optional<QByteArray> lees(const QString& pad);
// The bytes of a list file through `lezer`, or the message why not: too large by what the file system
// says (before anything is read) or by what came, or unreadable.
std::variant<QByteArray, QString> inhoud(const QString& pad, const Lezer& lezer);

} // namespace Importbestand
