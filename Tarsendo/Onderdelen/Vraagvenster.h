#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// A confirmation asked over a window: modal to that window, gone once answered, with a bold question
// and its explanation set in a readable width instead of a narrow column.
namespace Vraagvenster {

QMessageBox* maak(QWidget* scherm, const QString& vraag, const QString& uitleg);

} // namespace Vraagvenster
