#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// A pupil's photo: its constants and the local copies. Every local copy lies in one folder shared by
// every teacher who signs in on this computer, named by the photo id; a photo's content never changes,
// so a file once written under an id is never rewritten with other content. The image pipeline that
// makes a photo from an image file adds to this namespace in the module `Beeld`.
namespace Leerlingfoto {

// The side of a photo in pixels.
inline constexpr int maat = 256;
// The content type of the file-store copy.
inline const QString inhoudstype = QStringLiteral("image/jpeg");

// The largest image a photo is made of: above the photos of today's cameras, and decoded in seconds
// within a few hundred MB.
inline constexpr int grootsteZijde = 16000;
inline constexpr qint64 meestePixels = 80'000'000;
// The largest image file that is read to make a photo.
inline constexpr qint64 grootsteBestand = 64 * 1024 * 1024;

// Why no photo was made of an image file.
enum class Weigering { geenBeeld, teGroot, beschadigd };
// The photo's JPEG bytes, or why there is none.
using Uitkomst = std::variant<QByteArray, Weigering>;
// The sentence that tells the teacher why.
QString melding(Weigering weigering);

// The folder "Leerlingfotos" in the application-data folder; nothing when there is none.
std::optional<QString> map();
// Whether the text is a photo id: a UUID in its 36-character form. Ids come from stored records, so
// anything else could point outside the folder.
bool isFotoId(const QString& id);
// The local copy "{id}.jpg"; nothing without a folder or for a text that is no photo id.
std::optional<QString> lokaalAdres(const QString& id);
// The local copy's bytes; nothing when there is none or it cannot be read.
std::optional<QByteArray> leesLokaal(const QString& id);
// Writes the local copy atomically, making the folder first; failures are ignored.
void bewaarLokaal(const QByteArray& jpeg, const QString& id);
// Deletes the local copy; a missing file or a failure is ignored.
void wisLokaal(const QString& id);
// Deletes the whole folder, at sign-out; a failure is ignored.
void wisLokaleFotos();

} // namespace Leerlingfoto
