/*
 * Draws a button that switches a list between shortened and whole, and sizes itself after its
 * text. Changes of count or state go through toon, which derives the text and asks for a new
 * layout and a repaint. A click flips the state first and then emits omgezet, so a listener
 * already reads the new state from open(); zetOpen and zetRest themselves emit nothing, so the
 * caller can use them without setting off its own handler.
 */
#include "Tarsendo/Onderdelen/Meerknop.h"

#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {
constexpr int zijrand = 14;
constexpr int bovenrand = 9;
constexpr int tussenruimte = 5;

qreal symboolmaat() {
    // Tied to the cap height, so the chevron grows with the letters: a cap height of 10 gives 12.
    return QFontMetricsF(Letters::caption2(QFont::Bold)).capHeight() * 1.2;
}
} // namespace

Meerknop::Meerknop(qint64 rest, bool open, QWidget* ouder)
    : QAbstractButton(ouder), m_rest(rest), m_open(open), m_focusring(new Focusring(*this)) {
    setFont(Letters::callout(QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        zetOpen(!m_open);
        emit omgezet(m_open);
    });
    toon();
}

QString Meerknop::tekst(qint64 rest, bool open) {
    // Plain digits, without a separator of thousands; there is no singular.
    return open ? u"Minder tonen"_s : u"Nog "_s + QString::number(rest) + u" tonen"_s;
}

QString Meerknop::symbool(bool open) {
    return open ? u"chevron.up"_s : u"chevron.down"_s;
}

void Meerknop::zetRest(qint64 rest) {
    m_rest = rest;
    toon();
}

void Meerknop::zetOpen(bool open) {
    m_open = open;
    toon();
}

void Meerknop::toon() {
    setText(tekst(m_rest, m_open));
    setAccessibleName(text());
    updateGeometry();
    update();
}

QSize Meerknop::sizeHint() const {
    const QFontMetricsF maten(font());
    const qreal breedte = zijrand * 2 + symboolmaat() + tussenruimte + maten.horizontalAdvance(text());
    // The 1 is the separator's point: letters 16 high make the button 1 + 18 + 16 = 35 high.
    return QSize(qCeil(breedte), 1 + bovenrand * 2 + qCeil(maten.height()));
}

QSize Meerknop::minimumSizeHint() const {
    return sizeHint();
}

void Meerknop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The separator over the list's full width.
    p.setPen(QPen(Palet::scheiding(), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    // In a button of 200 by 35 this runs from 14 to 186 across and from 10 to 26 down.
    const QRectF vak = QRectF(rect()).adjusted(zijrand, 1 + bovenrand, -zijrand, -bovenrand);
    const qreal s = symboolmaat();
    const QColor inkt = Palet::accent();
    Iconen::teken(p, QRectF(vak.left(), vak.center().y() - s / 2, s, s), symbool(m_open), inkt);
    p.setPen(inkt);
    p.setFont(font());
    p.drawText(vak.adjusted(s + tussenruimte, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               text());
    // The ring's area starts a point lower, below the separator.
    m_focusring->teken(p, QRectF(rect()).adjusted(0, 1, 0, 0), 6);
}
