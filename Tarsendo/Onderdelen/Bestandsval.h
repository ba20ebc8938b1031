#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QUrl>

class QMimeData;
class QPainter;

// Files dropped from the file manager on a drop area.
namespace Bestandsval {

// The local files among what is dropped; addresses elsewhere are not taken.
QList<QUrl> lokaleBestanden(const QMimeData* data);
// The drop area's frame: a rounded fill in a dashed line of 1.5 points, as while files hover over it.
void tekenKader(QPainter& schilder, const QRectF& vak, const QColor& vlak, const QColor& rand);

} // namespace Bestandsval
