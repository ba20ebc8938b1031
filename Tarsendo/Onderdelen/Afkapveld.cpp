/*
 * Replaces the painting and the tooltip of a line edit for as long as its text is too wide and it
 * lacks the focus. One test decides both, and in all other cases the base class paints. Measuring
 * and drawing use the same text rectangle, so the elided text fits where it is drawn.
 */
#include "Tarsendo/Onderdelen/Afkapveld.h"

#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The room Qt's own field leaves between its contents' edge and the text.
constexpr int tekstmarge = 2;

} // namespace

Afkapveld::Afkapveld(QWidget* ouder) : QLineEdit(ouder) {}

// Follows the style's contents rectangle, less the text margins and 2 on each side: contents 100
// wide without margins leave 96.
QRect Afkapveld::tekstvak() const {
    QStyleOptionFrame optie;
    initStyleOption(&optie);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &optie, this)
        .marginsRemoved(textMargins())
        .adjusted(tekstmarge, 0, -tekstmarge, 0);
}

bool Afkapveld::afgekapt() const {
    // A password never shows, and while typing the field scrolls to the cursor.
    if (hasFocus() || echoMode() != QLineEdit::Normal || text().isEmpty())
        return false;
    return fontMetrics().horizontalAdvance(ingekort(text())) > tekstvak().width();
}

QString Afkapveld::getoond() const {
    if (!afgekapt())
        return text();
    return fontMetrics().elidedText(ingekort(text()), Qt::ElideRight, tekstvak().width());
}

// A tooltip set on the field itself goes to the base class and so takes precedence.
bool Afkapveld::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        if (afgekapt())
            QToolTip::showText(hulp->globalPos(), Qt::convertFromPlainText(ingekort(text())), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLineEdit::event(gebeurtenis);
}

// The own drawing is limited to the panel and the text: a cut-off field has no focus and is not
// empty, so it needs neither cursor nor placeholder.
void Afkapveld::paintEvent(QPaintEvent* gebeurtenis) {
    if (!afgekapt()) {
        QLineEdit::paintEvent(gebeurtenis);
        return;
    }
    QPainter schilder(this);
    QStyleOptionFrame optie;
    initStyleOption(&optie);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &optie, &schilder, this);
    schilder.setFont(font());
    schilder.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Keeps the field's horizontal alignment but always centres vertically.
    schilder.drawText(tekstvak(),
                      int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
                      getoond());
}
