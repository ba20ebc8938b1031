/*
 * Draws a filled circle in a fixed square and repaints only when the tint really changes. The
 * constructor stores the diameter before it asks for the size, because sizeHint() reads it.
 */
#include "Tarsendo/Agenda/Agendabolletje.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

#include <cmath>

Agendabolletje::Agendabolletje(std::optional<qint64> tint, qreal maat, QWidget* ouder)
    : QWidget(ouder), m_tint(tint), m_maat(maat) {
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString());
}

void Agendabolletje::zetTint(std::optional<qint64> tint) {
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
}

QColor Agendabolletje::kleur() const {
    return Palet::agendakleur(m_tint);
}

QSize Agendabolletje::sizeHint() const {
    // Rounded up so that a fractional diameter fits: 8.5 gives a square of 9, and paintEvent()
    // then leaves 0.25 on each side.
    const int zijde = int(std::ceil(m_maat));
    return {zijde, zijde};
}

void Agendabolletje::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(kleur());
    schilder.drawEllipse(QRectF((width() - m_maat) / 2.0, (height() - m_maat) / 2.0, m_maat, m_maat));
}
