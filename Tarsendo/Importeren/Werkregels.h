#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLayout;
class QWidget;

// Rows the steps of the works import sheet share.
namespace Werkregels {

// A symbol before a wrapping text, both in one colour.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters, const QColor& kleur,
                      const QColor& symboolkleur);
// Takes every item out of a layout and deletes its widget at once.
void leeg(QLayout* lagen);

} // namespace Werkregels
