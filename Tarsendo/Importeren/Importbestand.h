#pragma once

#include <QString>

// The file kinds both import sheets read as text, and what they tell the teacher of any other kind.
namespace Importbestand {

// Whether a file with this extension (lower case, without the dot) is read as a list.
bool leesbaar(const QString& extensie);
// The message for a file the sheets cannot read, a spreadsheet's own format for one.
QString onleesbaar(const QString& extensie);

} // namespace Importbestand
