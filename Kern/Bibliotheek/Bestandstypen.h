#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// The one table of the files a work takes: by the lower-cased extension alone, a PDF or a sound file
// with its MIME type, and what the first bytes of each kind are. Intake, the file menus and the viewer
// all ask here, so they never disagree.
namespace Bestandstypen {

// The MIME type of a name the table knows; nothing for any other extension (or none).
std::optional<QString> mimeSoort(const QString& naam);
bool isWerkbestand(const QString& naam);
bool isGeluid(const QString& naam);
// Whether the data begins as a PDF does: "%PDF-" within its first 1024 bytes, as readers allow.
bool isPdf(QByteArrayView data);
// Whether the data begins as a file of the kind the name's extension says: a PDF as `isPdf`, a sound
// file with the mark of its format (an MP4 box, an ADTS or MPEG frame, an ID3 tag, RIFF WAVE, FORM
// AIFF, CAF). False for a name the table does not know. A file named for one kind and holding another
// (a text named ".pdf") is no file of its kind.
bool kloptInhoud(const QString& naam, QByteArrayView data);
// Why data under that name is no file a work takes, as a photo is refused that holds no picture: "is
// geen pdf, al heet het zo" or "is geen geluidsbestand, al heet het zo"; none when `kloptInhoud`.
std::optional<QString> inhoudsbezwaar(const QString& naam, QByteArrayView data);
// The extensions of the table, in its order.
QStringList extensies();
// The filter line of an open dialog for them: "Pdf en geluid (*.pdf *.m4a …)".
QString kiesfilter();

// A stored file name as it may touch the disk: its last segment only (after "/" or "\"), without
// control characters and leading dots; "bestand" when nothing is left.
QString veiligeNaam(const QString& naam);

} // namespace Bestandstypen
