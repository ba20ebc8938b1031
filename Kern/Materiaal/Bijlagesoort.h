#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Files attached to lessons, year plans and recital programmes: which kinds are taken, how they are
// named and drawn, and the images as they are stored.
namespace Bijlagesoort {

inline const QString inhoudstype = QStringLiteral("image/jpeg");
inline constexpr int langsteZijde = 2200; // pixels
inline constexpr double kwaliteit = 0.8;
// The cache folder's subfolder of the private copies of opened programme attachments.
inline const QString programmakopieen = QStringLiteral("Programmabijlagen");
// The same for year-plan and template attachments.
inline const QString jaarplankopieen = QStringLiteral("Jaarplanbijlagen");

// The media type of a file-name extension (case does not matter): from the fixed table of the kinds
// an attachment can be, else from the system's MIME database; empty when neither knows it.
QString soortVanExtensie(const QString& extensie);
// The media type of a local file by its name's extension.
QString soortVanBestand(const QString& pad);
// Whether an attachment can be of this media type: images, sound, PDF, plain text, the older Word
// format and the Office Open XML formats.
bool isAanvaard(const QString& soort);
// The extension a file of this type is stored and opened under: the fixed table's, else the MIME
// database's preferred one, else that of `Les::Bijlage::bestandsextensie`.
QString extensie(const QString& soort);

// "PDF", "Tekst", "Word", "Excel", "PowerPoint", "Afbeelding", "Geluid" or "Bestand" (also known as
// `bestandssoortnaam`).
QString naam(const QString& soort);
// The symbol drawn for an attachment of this type (also known as `bijlagesymbool`).
QString symbool(const QString& soort);

// One entry of a file dialog's type list.
struct Bestandstype {
    QString naam;
    QStringList extensies; // without the dot
    // "PDF-document (*.pdf)"
    QString filter() const;
};
// The kinds offered when files are chosen (also known as `bijlagetypes`): PDF, images, sound and
// plain text, then the Word, Excel and PowerPoint formats.
const QList<Bestandstype>& bestandstypes();

} // namespace Bijlagesoort
