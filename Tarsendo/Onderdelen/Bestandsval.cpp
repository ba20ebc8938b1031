/*
 * Picks the local files out of dropped data and draws the dashed frame of a drop area.
 */
#include "Tarsendo/Onderdelen/Bestandsval.h"

#include <QMimeData>
#include <QPainter>

namespace Bestandsval {

QList<QUrl> lokaleBestanden(const QMimeData* data) {
    QList<QUrl> uit;
    if (!data || !data->hasUrls())
        return uit;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            uit.append(url);
    return uit;
}

void tekenKader(QPainter& schilder, const QRectF& vak, const QColor& vlak, const QColor& rand) {
    schilder.setRenderHint(QPainter::Antialiasing);
    QPen lijn(rand, 1.5);
    // Qt counts dashes in pen widths, so dividing by 1.5 gives dashes of 5 and gaps of 4.
    lijn.setDashPattern({5 / 1.5, 4 / 1.5});
    schilder.setPen(lijn);
    schilder.setBrush(vlak);
    // Inset by half the pen width, which keeps the line inside `vak`.
    schilder.drawRoundedRect(vak.adjusted(0.75, 0.75, -0.75, -0.75), 9, 9);
}

} // namespace Bestandsval
