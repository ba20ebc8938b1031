#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// A confirmation asked over a window: modal to that window, gone once answered, with a bold question
// and its explanation set in a readable width instead of a narrow column.
namespace Vraagvenster {

QMessageBox* maak(QWidget* scherm, const QString& vraag, const QString& uitleg);
// Adds an answer as a capsule button (`Vraagknop`). The first accepting answer becomes the default
// (Return) unless the caller chooses another; the one rejecting answer is what Escape gives.
QPushButton* knop(QMessageBox* venster, const QString& tekst, QMessageBox::ButtonRole rol);
// "Dat lukte niet" with the reason and one "Oké", already open; `gesloten` runs when it is closed.
QMessageBox* meldFout(QWidget* scherm, const QString& reden, std::function<void()> gesloten);
// The question with one answer `doe` and "Annuleer", already open; once it closes, `antwoord` hears
// whether `doe` was chosen.
QMessageBox* vraag(QWidget* scherm, const QString& vraag, const QString& uitleg, const QString& doe,
                   QMessageBox::ButtonRole rol, std::function<void(bool)> antwoord);
// A message with one "OK", already open; `gesloten` runs when it is closed.
QMessageBox* meld(QWidget* scherm, const QString& tekst, std::function<void()> gesloten);

} // namespace Vraagvenster
