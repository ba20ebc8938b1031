#pragma once

#include <QByteArray>
#include <QString>

// Copies of stored files that the computer's own viewers open, kept where only this user can read
// them.
namespace Privekopie {

// `naam` as one path segment: "/", "\" and NUL become "-", and it is cut (between characters) so that
// with `achter` after it, and the ".XXXXXX" of the atomic write's temporary twin, it fits a file name
// of 255 bytes.
QString segment(QString naam, const QString& achter);

// Writes the data in one step to <cache folder>/<submap>/<map>/<segment of naam><achter>, replacing a
// file of that name, and gives the file's path. The folders are the user's alone (0700; refused when
// they are a link or another user's) and so is the file (0600). A `submap` or `map` that is no single
// safe folder name is refused (`mapfout` says why). Throws Bestandsfout.
QString schrijf(const QByteArray& gegevens, const QString& submap, const QString& map, const QString& naam,
                const QString& achter, const QString& mapfout);

} // namespace Privekopie
