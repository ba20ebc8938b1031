#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QString>
#include <QStringList>

// The works list as a CSV file: what the library saves and what its import reads back by "Id".
namespace Werkimport {

// The eleven column keys, "Id" last.
const QStringList& kolommen();
// A header row and one row per work, in the given order; cells split by ";" with CR LF between rows
// and a byte-order mark first, so spreadsheet programs read it as UTF-8.
QString exportbestand(const QList<Werk>& werken);

} // namespace Werkimport
