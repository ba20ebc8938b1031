#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStringView>

class QPainter;

// The symbols of the interface, addressed by their symbol names ("magnifyingglass", "xmark", …),
// each drawn from one bundled line icon in the colour asked for.
namespace Iconen {

// The bundled file for a symbol name; an unknown name gets a dashed square.
QString bestand(QStringView symbool);
bool bekend(QStringView symbool);

void teken(QPainter& schilder, const QRectF& vak, QStringView symbool, const QColor& kleur);
// Kept once drawn (in Qt's pixmap cache): the same symbol, colour and size come back undrawn.
QPixmap beeld(QStringView symbool, const QColor& kleur, int maat, qreal pixelverhouding = 1.0);
QIcon icoon(QStringView symbool, const QColor& kleur);

} // namespace Iconen
