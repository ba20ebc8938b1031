/*
 * Shows a text on one line and elides it when the label is too narrow. Size hints, the drawn text
 * and the tooltip all start from the same shortened text, with line breaks turned into spaces. The
 * width of the whole line is cached, so that repeated layout passes and paints need not measure it
 * again.
 */
#include "Tarsendo/Onderdelen/Afkaplabel.h"

#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QtMath>

// Plain text keeps markup in the text from being interpreted; it shows as typed.
Afkaplabel::Afkaplabel(const QString& tekst, QWidget* ouder) : QLabel(tekst, ouder) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

namespace {

QString regel(const QString& tekst) {
    return eenRegel(ingekort(tekst));
}

} // namespace

QSizeF Afkaplabel::maat() const {
    // The width of -1 marks a label not yet measured. Comparing text and font here catches every
    // change, whichever setter made it.
    if (m_maat.width() < 0 || text() != m_gemeten || font() != m_gemetenLetters) {
        m_gemeten = text();
        m_gemetenLetters = font();
        m_maat = QSizeF(QFontMetricsF(m_gemetenLetters).horizontalAdvance(regel(m_gemeten)),
                        QFontMetrics(m_gemetenLetters).height());
    }
    return m_maat;
}

QSize Afkaplabel::sizeHint() const {
    // QLabel would lay out the whole text to measure it. The letters' widths carry fractions of a
    // point: rounded down, the room asked for would cut the text's last letters off again.
    const int rand = 2 * margin();
    const QSizeF lijn = maat();
    return QSize(qCeil(lijn.width()) + rand, int(lijn.height()) + rand).grownBy(contentsMargins());
}

// A minimum width of zero lets a layout squeeze the label, which is when the text gets elided.
QSize Afkaplabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

QString Afkaplabel::getoond() const {
    return afgekapt(regel(text()), font(), maat().width(), contentsRect().width(), m_wijze);
}

void Afkaplabel::zetAfkapwijze(Qt::TextElideMode wijze) {
    m_wijze = wijze;
    update();
}

bool Afkaplabel::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip && toolTip().isEmpty() && m_volleTip) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        // A line break shows as a space, so such a text differs from the drawn one and gets its
        // tooltip even when it fits.
        if (getoond() != text())
            QToolTip::showText(hulp->globalPos(), Qt::convertFromPlainText(ingekort(text())), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(gebeurtenis);
}

void Afkaplabel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setFont(font());
    // Takes the active colour in an inactive window too; only a disabled label looks different.
    schilder.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    schilder.drawText(contentsRect(), int(alignment() & ~Qt::AlignJustify) | Qt::TextSingleLine, getoond());
}

QString eenRegel(QString tekst) {
    return tekst.replace(u'\n', u' ');
}

// `heel` must be measured from the same `regel` and `letters`. A line of 80.4 is elided at 80 and
// whole at 81, the width that rounding up in `sizeHint` asks for.
QString afgekapt(const QString& regel, const QFont& letters, qreal heel, int breedte,
                 Qt::TextElideMode wijze) {
    // A line that fits is drawn whole, as eliding would leave it; the character U+009C splits a text
    // into variants that eliding chooses between.
    if (breedte >= heel && !regel.contains(QChar(0x9c)))
        return regel;
    return QFontMetricsF(letters).elidedText(regel, wijze, breedte);
}

Afkaplabel* afkaplabel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* label = new Afkaplabel(tekst);
    label->setFont(letters);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    // Replaces the constructor's policy: the row ignores the width hint, so a long text claims no
    // room. The label has no parent yet; the caller has to give it one.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}
