/*
 * Paints a round group picture straight with QPainter. The chosen state is a single flag whose
 * change only asks for a repaint, and the colours are looked up from the widget's palette at each
 * paint, so a switch between light and dark needs no stored colours.
 */
#include "Tarsendo/Lessen/Groepsavatar.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

using namespace Qt::StringLiterals;

Groepsavatar::Groepsavatar(qreal maat, bool gekozen, QWidget* ouder)
    : QWidget(ouder), m_maat(maat), m_gekozen(gekozen) {
    setFixedSize(sizeHint());
    setAccessibleName({}); // hidden from accessibility: the row names the group
}

void Groepsavatar::zetGekozen(bool gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = gekozen;
    update();
}

QColor Groepsavatar::vlakkleur() const {
    return Palet::paletkleur(Palet::donker(palette()), Palet::accentvlakWaarden);
}

QColor Groepsavatar::symboolkleur() const {
    return Palet::paletkleur(Palet::donker(palette()), Palet::accentWaarden);
}

QColor Groepsavatar::ringkleur() const {
    QColor ring = Palet::paletkleur(Palet::donker(palette()), Palet::randlijnWaarden);
    ring.setAlphaF(m_gekozen ? 1.0 : 0.0);
    return ring;
}

QSize Groepsavatar::sizeHint() const {
    return QSizeF(m_maat, m_maat).toSize();
}

void Groepsavatar::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Centring matters for a fractional size: a size of 26.5 makes a widget of 27, so the disc
    // starts at 0.25.
    const QRectF vak((width() - m_maat) / 2, (height() - m_maat) / 2, m_maat, m_maat);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(vlakkleur());
    schilder.drawEllipse(vak);

    const qreal s = symboolmaat();
    Iconen::teken(schilder, QRectF(vak.center() - QPointF(s / 2, s / 2), QSizeF(s, s)), u"person.3.fill",
                  symboolkleur());

    if (m_gekozen) {
        // The ring lies inside the disc's edge.
        schilder.setPen(QPen(ringkleur(), 1));
        schilder.setBrush(Qt::NoBrush);
        // Half of the 1-wide pen falls outside its path, so the inset of 0.5 puts the outer edge
        // of the stroke on the edge of the disc.
        schilder.drawEllipse(vak.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
