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

// The text with the id of every share link ("deellinks/…") left out: a link's id is the key that
// opens its file, so it never reaches a message or the log.
QString zonderLinksleutels(const QString& tekst);

} // namespace Documentpad
