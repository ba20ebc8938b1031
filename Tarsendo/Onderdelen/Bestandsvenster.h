#pragma once

#include <QStandardPaths>
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QObject;
class QWidget;

// The file dialogs of the interface: Qt's own, in Dutch through Qt's translations, opening in a folder
// of the user's own and never in the program's working folder.
namespace Bestandsvenster {

// That folder of the user when it exists, else the home folder.
QString beginmap(QStandardPaths::StandardLocation soort);

// Chooses the image file of a pupil's photo in the pictures folder, offering every image type the
// photo pipeline decodes, and all files.
QFileDialog* fotokeuze(QWidget* ouder);

// Asks in the documents folder where to save a file under the proposed name; a name typed without
// the extension gets it, and the dialog asks before it overwrites a file.
QFileDialog* bewaarvraag(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort,
                         const QString& extensie);

// That question opened over the window of `ouder`, window-modal and deleted when it closes; once it
// closes, `klaar` gets the chosen path or nothing, while `ontvanger` still lives.
QFileDialog* openBewaarvraag(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort,
                             const QString& extensie, QObject* ontvanger,
                             std::function<void(const std::optional<QString>&)> klaar);

} // namespace Bestandsvenster
