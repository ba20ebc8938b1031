/*
 * Paints a symbol centred in a fixed square, either on a rounded tile or bare. The static teken
 * does the tile for this widget and for views that paint their own rows.
 */
#include "Tarsendo/Onderdelen/Symbooltegel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

Symbooltegel::Symbooltegel(const QString& symbool, Maat maat, QWidget* ouder)
    : QWidget(ouder), m_symbool(symbool), m_maat(maat) {
    setFixedSize(maat.tegel, maat.tegel);
}

void Symbooltegel::zetKaal(bool kaal, QColor kleur) {
    m_kaal = kaal;
    m_kleur = kleur;
    update();
}

// Sets no render hints: a caller who wants smooth corners turns antialiasing on first, as
// paintEvent does.
void Symbooltegel::teken(QPainter& schilder, const QRectF& vak, const QString& symbool, Maat maat) {
    Vorm::afgerond(schilder, vak, maat.straal, Palet::accentvlak(), {});
    const qreal s = maat.symbool;
    Iconen::teken(schilder, QRectF(vak.center() - QPointF(s / 2, s / 2), QSizeF(s, s)), symbool,
                  Palet::accent());
}

void Symbooltegel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    if (!m_kaal) {
        teken(schilder, rect(), m_symbool, m_maat);
        return;
    }
    // The bare symbol keeps the size and centre it has on the tile, so it does not shift when
    // zetKaal switches.
    const qreal s = m_maat.symbool;
    const QRectF vak(QPointF(width() / 2.0 - s / 2, height() / 2.0 - s / 2), QSizeF(s, s));
    Iconen::teken(schilder, vak, m_symbool, m_kleur);
}
