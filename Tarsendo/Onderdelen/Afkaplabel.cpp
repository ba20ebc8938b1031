#include "Tarsendo/Onderdelen/Afkaplabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

Afkaplabel::Afkaplabel(const QString& tekst, QWidget* ouder) : QLabel(tekst, ouder) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize Afkaplabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

QString Afkaplabel::getoond() const {
    // One line: a line break in the text would otherwise start a second one outside the label.
    QString regel = text();
    regel.replace(u'\n', u' ');
    return fontMetrics().elidedText(regel, Qt::ElideRight, contentsRect().width());
}

bool Afkaplabel::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        if (getoond() != text())
            QToolTip::showText(hulp->globalPos(), Qt::convertFromPlainText(text()), this);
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
