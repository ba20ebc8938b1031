#include "Tarsendo/Onderdelen/Afkaplabel.h"

#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QtMath>

Afkaplabel::Afkaplabel(const QString& tekst, QWidget* ouder) : QLabel(tekst, ouder) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

namespace {

// One line: a line break in the text would otherwise start a second one outside the label.
QString regel(const QString& tekst) {
    return ingekort(tekst).replace(u'\n', u' ');
}

} // namespace

QSize Afkaplabel::sizeHint() const {
    // QLabel would lay out the whole text to measure it. The letters' widths carry fractions of a
    // point: rounded down, the room asked for would cut the text's last letters off again.
    const QFontMetricsF maten(font());
    const int rand = 2 * margin();
    return QSize(qCeil(maten.horizontalAdvance(regel(text()))) + rand, fontMetrics().height() + rand)
        .grownBy(contentsMargins());
}

QSize Afkaplabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

QString Afkaplabel::getoond() const {
    return QFontMetricsF(font()).elidedText(regel(text()), Qt::ElideRight, contentsRect().width());
}

bool Afkaplabel::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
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
    schilder.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    schilder.drawText(contentsRect(), int(alignment() & ~Qt::AlignJustify) | Qt::TextSingleLine, getoond());
}

Afkaplabel* afkaplabel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    auto* label = new Afkaplabel(tekst);
    label->setFont(letters);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}
