/*
 * Supplies what self-drawn buttons share: measuring and drawing a centred label with an optional
 * symbol, a short form that leaves out the title, hover state, a focus ring and the tooltip. A
 * look paints through tekenLabel, which relies on labelmaat for its starting point, so both have
 * to count the same parts.
 */
#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QToolTip>

Getekendeknop::Getekendeknop(const QString& tekst, const QString& symbool, QWidget* ouder)
    : QAbstractButton(ouder), m_symbool(symbool), m_focusring(new Focusring(*this)) {
    setText(tekst);
    // Makes Qt send the HoverEnter and HoverLeave events from which event() keeps m_erboven.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Getekendeknop::zetSymbool(const QString& symbool) {
    m_symbool = symbool;
    updateGeometry();
    update();
}

void Getekendeknop::zetKort(bool kort) {
    if (kort == m_kort)
        return;
    m_kort = kort;
    updateGeometry();
    update();
}

QSize Getekendeknop::maatIn(bool kort) const {
    // Measures the other form by switching m_kort for the length of the sizeHint call; the
    // rollback restores it on return, and no layout update or repaint is requested as in zetKort.
    const QScopedValueRollback<bool> terug(m_kort, kort);
    return sizeHint();
}

void Getekendeknop::zetSymboolAchter(bool achter) {
    m_achter = achter;
    // The symbol takes the same width on either side of the title, so a repaint is enough and the
    // layout is left alone.
    update();
}

QString Getekendeknop::tip() const {
    // A help text made for markup stands on its own.
    if (!kort() || Qt::mightBeRichText(toolTip()))
        return toolTip();
    return platteTip(toolTip().isEmpty() ? text() : text() + u'\n' + toolTip());
}

QSizeF Getekendeknop::labelmaat(const QFont& letters, qreal tussenruimte) const {
    const QFontMetricsF maten(letters);
    // The symbol is 0.95 of the font height, as in tekenLabel. With height 20, a title of 50 and a
    // gap of 6 the width is 50 + 19 + 6 = 75; in short form just 19.
    const qreal symboolmaat = maten.height() * 0.95;
    const QString titel = kort() ? QString() : text();
    qreal breedte = titel.isEmpty() ? 0 : maten.horizontalAdvance(titel);
    if (!m_symbool.isEmpty())
        breedte += symboolmaat + (titel.isEmpty() ? 0 : tussenruimte);
    return {breedte, maten.height()};
}

void Getekendeknop::tekenLabel(QPainter& schilder, const QRectF& vak, const QFont& letters,
                               const QColor& kleur, qreal tussenruimte) const {
    const QSizeF maat = labelmaat(letters, tussenruimte);
    const QFontMetricsF maten(letters);
    qreal x = vak.center().x() - maat.width() / 2;
    const qreal s = maten.height() * 0.95;
    const auto symbool = [&] {
        Iconen::teken(schilder, QRectF(x, vak.center().y() - s / 2, s, s), m_symbool, kleur);
        x += s + tussenruimte;
    };
    // In short form the symbol is drawn here even with m_achter set, because the text branch
    // below, which would draw it after the title, is skipped.
    if (!m_symbool.isEmpty() && (!m_achter || kort()))
        symbool();
    if (!text().isEmpty() && !kort()) {
        schilder.setFont(letters);
        schilder.setPen(kleur);
        schilder.drawText(QRectF(x, vak.top(), vak.right() - x, vak.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
        x += maten.horizontalAdvance(text()) + tussenruimte;
        if (!m_symbool.isEmpty() && m_achter)
            symbool();
    }
}

bool Getekendeknop::event(QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::Paint: {
        // Over what the look painted, whatever it is.
        const bool uit = QAbstractButton::event(gebeurtenis);
        if (m_focusring->getoond()) {
            QPainter schilder(this);
            m_focusring->teken(schilder, focusvak(), focusstraal());
        }
        return uit;
    }
    case QEvent::HoverEnter:
        m_erboven = true;
        update();
        break;
    case QEvent::HoverLeave:
        m_erboven = false;
        update();
        break;
    case QEvent::ToolTip:
        // The title is not visible in short form, so tip() puts it in the tooltip. Returning true
        // keeps the base class from showing the plain tooltip as well.
        if (kort()) {
            QToolTip::showText(static_cast<QHelpEvent*>(gebeurtenis)->globalPos(), tip(), this);
            return true;
        }
        break;
    default:
        break;
    }
    return QAbstractButton::event(gebeurtenis);
}
