#pragma once

#include <QString>

#include <optional>

// A file of the store that cannot be read is put aside beside itself for an expert, never deleted:
// renamed to "<name>.beschadigd-<UTC time>" (with a number after it when that name is taken).
namespace Beschadigdbestand {

// The new path; none when it could not be renamed.
std::optional<QString> zetApart(const QString& pad);

} // namespace Beschadigdbestand
