#pragma once

#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QFileDialog;
class QObject;
class QWidget;

// The file dialogs of the interface, one way everywhere: Qt's own dialog, in Dutch through Qt's
// translations, opening in a folder of the user's own and never in the program's working folder, shown
// window-modal over the window of the widget that asks and deleted when it closes. What the teacher
// picks comes back through the dialog's fileSelected and filesSelected (Qt's own dialog never sends
// the url signals), to a function that runs only while its receiver still lives.
namespace Bestandsvenster {

// That folder of the user when it exists, else the home folder.
QString beginmap(QStandardPaths::StandardLocation soort);

// What an open dialog lets the teacher pick.
enum class Keuze {
    bestand,           // one existing file
    bestanden,         // one or more existing files
    bestandenOfMappen, // existing files and folders together, several at once
};

// Asks for existing files in `map`, offering `filters` (the first one chosen). `gekozen` gets the
// picked paths, never none; the dialog's `finished` says when it closed, picked or not.
QFileDialog* openKeuze(QWidget* ouder, const QString& titel, const QString& map, const QStringList& filters,
                       Keuze keuze, QObject* ontvanger, std::function<void(const QStringList&)> gekozen);

// Whether the dialog is still open: one that closed is only deleted once the event loop runs again.
bool open(const QFileDialog* venster);

// The picked paths as the addresses of local files, for what also takes dropped files.
QList<QUrl> adressen(const QStringList& paden);

// The image file of a pupil's photo, in the pictures folder, offering every image type the photo
// pipeline decodes, and all files.
QFileDialog* openFotokeuze(QWidget* ouder, QObject* ontvanger, std::function<void(const QString&)> gekozen);

// Asks in the documents folder where to save a file under the proposed name; a name typed without the
// extension gets it, and the dialog asks before it overwrites a file. Once it closes, `klaar` gets the
// chosen path or nothing.
QFileDialog* openBewaarvraag(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort,
                             const QString& extensie, QObject* ontvanger,
                             std::function<void(const std::optional<QString>&)> klaar);

// Asks in the downloads folder where to save a copy of a file under its own name, of any type.
QFileDialog* openBewaarlocatie(QWidget* ouder, const QString& naam, QObject* ontvanger,
                               std::function<void(const std::optional<QString>&)> klaar);

} // namespace Bestandsvenster
