#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one table of the files a work takes: by the lower-cased extension alone, a PDF or a sound file
// with its MIME type. Intake, the file menus and the viewer all ask here, so they never disagree.
namespace Bestandstypen {

// The MIME type of a name the table knows; nothing for any other extension (or none).
std::optional<QString> mimeSoort(const QString& naam);
bool isWerkbestand(const QString& naam);
bool isGeluid(const QString& naam);
// The extensions of the table, in its order.
QStringList extensies();
// The filter line of an open dialog for them: "Pdf en geluid (*.pdf *.m4a …)".
QString kiesfilter();

// A stored file name as it may touch the disk: its last segment only (after "/" or "\"), without
// control characters and leading dots; "bestand" when nothing is left.
QString veiligeNaam(const QString& naam);

} // namespace Bestandstypen
