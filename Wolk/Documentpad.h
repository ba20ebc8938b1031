#pragma once

#include <QString>
#include <QStringList>

// Paths of the document database and of file storage: segments joined by "/". Every segment is
// checked, so that no path can reach outside its tree on disk or in a query.
namespace Documentpad {

bool geldigSegment(const QString& segment);

// The segments of `pad`; throws Wolkfout with `code` when a segment is refused.
QStringList segmenten(const QString& pad, int code);

// The same for a path of the document database (invalid argument).
QStringList databanksegmenten(const QString& pad);

// The text with the id of every document of a shared top-level collection left out ("deellinks/…"),
// for messages that come whole from elsewhere: such an id is the key that opens the document.
QString zonderGedeeldeSleutels(const QString& tekst);
// The path as a message or a log line may name it: in a shared top-level collection the id is the
// key that opens the document to whoever holds it, so it is left out ("deellinks/…").
QString vermeldbaar(const QString& pad);

} // namespace Documentpad
