/*
 * Draws a pupil's lesson moment as one shortened line and shows the full list in a popup while the
 * pointer is over the cell. The popup is a separate window without a parent, made at the first
 * hover and reused, so the cell itself has to hide it, refill it and delete it. `m_toont` records
 * whether it is showing. Filling always goes before placing, because the place depends on the size
 * of the contents.
 */
#include "Tarsendo/Leerlingen/Lesmomentencel.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Plain text keeps Qt from reading a name with markup characters as rich text.
QLabel* roostercel(const QString& tekst, const QColor& kleur) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Letters::callout());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

} // namespace

// The ignored horizontal policy leaves the width to the surrounding layout, whatever the length of
// the text; painting then cuts the text to fit.
Lesmomentencel::Lesmomentencel(Leerlingrij rij, QWidget* ouder) : QWidget(ouder), m_rij(std::move(rij)) {
    setObjectName(u"lesmomentencel"_s);
    setFont(Letters::body());
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip({});
}

Lesmomentencel::~Lesmomentencel() {
    // A top-level popup outlives its cell otherwise.
    delete m_popup;
}

// An equal row leaves an open popup alone. With a changed row the popup is refilled and placed
// again, as its size and the width of the text may differ; without moments it closes. A closed
// popup needs nothing here, since `open` fills it anew.
void Lesmomentencel::zetRij(Leerlingrij rij) {
    if (rij == m_rij)
        return;
    m_rij = std::move(rij);
    updateGeometry();
    update();
    if (!m_toont)
        return;
    if (m_rij.lesmomenten.isEmpty()) {
        sluit();
        return;
    }
    vulPopup();
    plaatsPopup();
}

QSize Lesmomentencel::sizeHint() const {
    const QFontMetrics maten(font());
    return {maten.horizontalAdvance(m_rij.lesmoment), maten.height()};
}

// The minimum width of 0 lets a column become narrower than its text.
QSize Lesmomentencel::minimumSizeHint() const {
    return {0, QFontMetrics(font()).height()};
}

void Lesmomentencel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const QFontMetrics maten(font());
    schilder.setFont(font());
    schilder.setPen(Palet::primair());
    schilder.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                      maten.elidedText(ingekort(m_rij.lesmoment), Qt::ElideRight, width()));
}

// A pupil without moments gets no popup, so an empty frame never appears on hovering.
void Lesmomentencel::enterEvent(QEnterEvent* gebeurtenis) {
    if (!m_rij.lesmomenten.isEmpty())
        open();
    QWidget::enterEvent(gebeurtenis);
}

void Lesmomentencel::leaveEvent(QEvent* gebeurtenis) {
    sluit();
    QWidget::leaveEvent(gebeurtenis);
}

// The popup is a window of its own and would stay on the screen when the cell is hidden under the
// pointer.
void Lesmomentencel::hideEvent(QHideEvent* gebeurtenis) {
    sluit();
    QWidget::hideEvent(gebeurtenis);
}

// Without this, `m_toont` would stay true and a later `zetRij` would go on filling a hidden popup.
// The event is passed on, not swallowed.
bool Lesmomentencel::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Closed some other way (a click elsewhere, the window going away): the cell knows.
    if (object == m_popup && gebeurtenis->type() == QEvent::Hide)
        m_toont = false;
    return QWidget::eventFilter(object, gebeurtenis);
}

void Lesmomentencel::open() {
    if (!m_popup) {
        // A tooltip window shown without activating leaves the focus where it is while the pointer
        // moves over the list.
        m_popup = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_popup->setObjectName(u"lesmomentenpopup"_s);
        m_popup->setFrameShape(QFrame::Box);
        m_popup->setAttribute(Qt::WA_ShowWithoutActivating);
        m_popup->setAutoFillBackground(true);
        QPalette p = m_popup->palette();
        p.setColor(QPalette::Window, Palet::kaartvlak());
        // A plain box frame is drawn in the `WindowText` colour, so this sets the border. The
        // labels inside set their own text colour.
        p.setColor(QPalette::WindowText, Palet::randlijn());
        m_popup->setPalette(p);
        m_rooster = new QGridLayout(m_popup);
        m_rooster->setContentsMargins(12, 12, 12, 12);
        m_rooster->setHorizontalSpacing(14);
        m_rooster->setVerticalSpacing(4);
        m_rooster->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_popup->installEventFilter(this);
    }
    vulPopup();
    plaatsPopup();
    m_popup->show();
    m_toont = true;
}

void Lesmomentencel::sluit() {
    m_toont = false;
    if (m_popup)
        m_popup->hide();
}

// Needs the grid that `open` makes, so it may only run after the popup exists.
void Lesmomentencel::vulPopup() {
    // Taking an item out of a layout deletes neither the item nor its label, so both are deleted
    // here; otherwise the old labels would stay visible in the popup.
    while (QLayoutItem* oud = m_rooster->takeAt(0)) {
        delete oud->widget();
        delete oud;
    }
    int regel = 0;
    for (const Momentdetail& moment : std::as_const(m_rij.lesmomenten)) {
        const QList<QLabel*> cellen{roostercel(moment.wanneer, Palet::primair()),
                                    roostercel(moment.vak, Palet::secundair()),
                                    roostercel(moment.plaats, Palet::secundair())};
        for (int kolom = 0; kolom < cellen.size(); ++kolom) {
            m_rooster->addWidget(cellen[kolom], regel, kolom);
            // In a popup that is open already, new lines would only show after the size was taken.
            cellen[kolom]->show();
        }
        ++regel;
    }
    // Fits the window to the new lines, so that it also shrinks when there are fewer.
    m_popup->adjustSize();
}

void Lesmomentencel::plaatsPopup() {
    // Beside the trailing edge of the text, level with its middle; before the cell without room there.
    const int tekstbreedte = std::min(width(), QFontMetrics(font()).horizontalAdvance(m_rij.lesmoment));
    const QSize maat = m_popup->sizeHint();
    // The vertical offset may be negative: a cell 20 high and a popup 60 high give -20, so the
    // popup runs from -20 to 40 and its middle is at 10, that of the cell.
    const QPoint plek = mapToGlobal(QPoint(tekstbreedte + 6, (height() - maat.height()) / 2));
    Schermruimte::plaatsBij(m_popup, QRect(plek, maat),
                            QRect(mapToGlobal(QPoint(0, 0)), QSize(tekstbreedte, height())));
}
