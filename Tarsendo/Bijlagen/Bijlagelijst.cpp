/*
 * Paints an outline around the rows while a flag is set, and nothing of its own otherwise.
 */
#include "Tarsendo/Bijlagen/Bijlagelijst.h"

#include "Tarsendo/Bijlagen/Bijlagevensters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

void Bijlagelijst::zetGemikt(bool gemikt) {
    // An unchanged flag returns early, as the panel passes it on at each update.
    if (gemikt == m_gemikt)
        return;
    m_gemikt = gemikt;
    update();
}

void Bijlagelijst::paintEvent(QPaintEvent*) {
    if (!m_gemikt)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palet::accent(), Bijlagevensters::lijndikte));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Bijlagevensters::kader(rect()));
}
