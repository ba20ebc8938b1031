#pragma once

#include <QString>

// Ids read from stored documents end up in storage paths and file names. A document written by
// another program may hold anything, so such an id is used only when it is one plain path segment.
namespace Padsegment {

// Not empty, not "." or "..", and without "/", "\" or NUL.
bool isVeilig(const QString& id);
// A relative path of safe segments joined by "/": not absolute, no empty segment, no "." or "..".
bool isVeiligPad(const QString& pad);

} // namespace Padsegment
