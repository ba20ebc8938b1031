#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Drawing the shapes shared by pills, boxes and tiles: a border is a line inside the shape's edge.
namespace Vorm {

QPainterPath capsule(const QRectF& vak);
QPainterPath afgerond(const QRectF& vak, qreal straal);

// Fills the shape and strokes `randbreedte` inside its edge; an invalid colour leaves that part out.
void capsule(QPainter& schilder, const QRectF& vak, const QColor& vulling, const QColor& rand,
             qreal randbreedte = 1.0);
void afgerond(QPainter& schilder, const QRectF& vak, qreal straal, const QColor& vulling, const QColor& rand,
              qreal randbreedte = 1.0);

QColor metDekking(QColor kleur, qreal dekking);
// A colour made darker by a brightness change (-0.06 and the like).
QColor helderheid(QColor kleur, qreal verschil);

} // namespace Vorm
