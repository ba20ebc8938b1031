/*
 * Lays a button and a link side by side in one wrapper and shows exactly one of them. The button
 * stays the source of title, symbol, tooltip and enabled state; the link copies these and passes
 * its clicks on. Changes of tooltip and enabled state are picked up through an event filter, and
 * other changes need a call from outside.
 */
#include "Tarsendo/Onderdelen/Alleenkort.h"

#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// A button drawn as a text link: no bezel, the title in the link colour.
class Linkknop : public Getekendeknop {
public:
    static constexpr qreal tussenruimte = 4;

    Linkknop() : Getekendeknop(QString()) {
        setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
        setCursor(Qt::PointingHandCursor);
    }

    // Reads the application palette at each call, so a changed link colour shows at the next
    // paint.
    QColor inkt() const {
        const QColor kleur = QApplication::palette().color(QPalette::Link);
        return isEnabled() ? kleur : Vorm::metDekking(kleur, 0.5);
    }

    // The margins run left, top, right, bottom: a label of 40 by 14 asks for 41 by 16.
    QSize sizeHint() const override { return labelmaat(font(), tussenruimte).toSize().grownBy({0, 1, 1, 1}); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        if (ingedrukt())
            schilder.setOpacity(0.7);
        tekenLabel(schilder, rect(), font(), inkt(), tussenruimte);
    }
};

} // namespace

Alleenkort::Alleenkort(QAbstractButton* knop, bool kort, QWidget* ouder)
    : QWidget(ouder), m_knop(knop), m_link(new Linkknop), m_kort(kort) {
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    // The layout makes this widget the parent of both buttons, so the button passed in is
    // destroyed along with it.
    lagen->addWidget(m_knop);
    lagen->addWidget(m_link);
    m_link->setObjectName(u"link"_s);
    // Clicking the link emits the button's own `clicked`, so handlers need connecting to the
    // button alone.
    connect(m_link, &QAbstractButton::clicked, m_knop, &QAbstractButton::click);
    m_knop->installEventFilter(this);
    volg();
}

QAbstractButton* Alleenkort::link() const {
    return m_link;
}

void Alleenkort::zetKort(bool kort) {
    if (kort == m_kort)
        return;
    m_kort = kort;
    volg();
}

void Alleenkort::volg() {
    m_link->setText(m_knop->text());
    // A button of another class has no symbol to copy; the link then shows its title only.
    if (auto* getekend = qobject_cast<Getekendeknop*>(m_knop))
        m_link->zetSymbool(getekend->symbool());
    m_link->setToolTip(m_knop->toolTip());
    m_link->setEnabled(m_knop->isEnabled());
    m_knop->setVisible(!m_kort);
    m_link->setVisible(m_kort);
    m_link->updateGeometry();
}

// Cannot loop: `volg` changes neither the enabled state nor the tooltip of the watched button. The
// event is passed on, so the button still handles it.
bool Alleenkort::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // A hidden button still hears of these; a new title the owner passes on through `volg`.
    if (object == m_knop &&
        (gebeurtenis->type() == QEvent::EnabledChange || gebeurtenis->type() == QEvent::ToolTipChange))
        volg();
    return QWidget::eventFilter(object, gebeurtenis);
}
