/*
 * Draws the filter label and turns clicks into either a reset of the filter or a list of calendars
 * to tick. The model holds the state: a click on the cross or on a row changes the model, its
 * gewijzigd signal reaches werkBij(), and that repaints the pill and refills the list if it is
 * open. sizeHint(), paintEvent() and the hit tests share the same measures, so these must change
 * together. The list is made anew at each opening, and its contents again at each change of the
 * model.
 */
#include "Tarsendo/Agenda/Agendapil.h"

#include "Tarsendo/Agenda/Agendapilrij.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal pijl = 8;  // the chevron
constexpr qreal kruis = 8; // the cross that shows every calendar again
constexpr qreal zij = 10;
constexpr int lijstbreedte = 220;
constexpr int lijsthoogte = 360;

} // namespace

Agendapil::Agendapil(Voorkeuren* voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_model(new AgendapilModel(voorkeuren, this)) {
    setFont(Letters::callout());
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Connected before the first werkBij(), which the constructor calls by hand because the model
    // has told of no change yet.
    connect(m_model, &AgendapilModel::gewijzigd, this, &Agendapil::werkBij);
    werkBij();
}

void Agendapil::werkBij() {
    setAccessibleName(m_model->titel());
    updateGeometry();
    update();
    // m_lijst points to a live widget only once open() has built the balloon, so a closed pill
    // must not be refilled; the next open() reads the model anyway.
    if (isOpen())
        vulBallon();
}

QRectF Agendapil::kruisvak() const {
    // Without a filter this is an empty rectangle with its left at 0, so callers that compare with
    // left() must check gefilterd() first.
    if (!m_model->gefilterd())
        return {};
    return QRectF(width() - zij - kruis, (height() - kruis) / 2.0, kruis, kruis);
}

QSize Agendapil::sizeHint() const {
    const QFontMetricsF maten(font());
    qreal breedte = zij + maten.horizontalAdvance(ingekort(m_model->titel())) + 4 + pijl + zij;
    if (m_model->gefilterd())
        breedte += 5 + kruis;
    // toSize() rounds to the nearest whole pixel and may round down; the extra pixel keeps the
    // label from being elided. A width of 100.4 becomes 100, then 101.
    return QSizeF(breedte, maten.height() + 8).toSize() + QSize(1, 0);
}

void Agendapil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const bool gefilterd = m_model->gefilterd();
    const QColor inkt = gefilterd ? Palet::accent() : Palet::secundair();
    Vorm::capsule(schilder, rect(), gefilterd ? Palet::accentvlak() : Palet::kaartvlak(),
                  gefilterd ? Vorm::metDekking(Palet::accent(), 0.35) : Palet::randlijn());
    const QFontMetricsF maten(font());
    // The same parts that sizeHint() adds up, taken off again. The lower limit of 0 below covers a
    // pill narrower than its fixed parts.
    const qreal ruimte = width() - zij - 4 - pijl - zij - (gefilterd ? 5 + kruis : 0);
    const QString tekst = maten.elidedText(ingekort(m_model->titel()), Qt::ElideRight, std::max(ruimte, 0.0));
    // Measured after eliding, so that the chevron follows the text that is really drawn.
    const qreal tekstbreedte = maten.horizontalAdvance(tekst);
    schilder.setPen(inkt);
    schilder.setFont(font());
    schilder.drawText(QRectF(zij, 0, tekstbreedte + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    Iconen::teken(schilder, QRectF(zij + tekstbreedte + 4, (height() - pijl) / 2.0, pijl, pijl),
                  u"chevron.down", inkt);
    if (gefilterd)
        Iconen::teken(schilder, kruisvak(), u"xmark", inkt);
}

bool Agendapil::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        // The same zone as for a click, so the hint appears just where a click would show every
        // calendar again.
        if (m_model->gefilterd() && hulp->pos().x() >= kruisvak().left() - 4)
            QToolTip::showText(hulp->globalPos(), AgendapilModel::kruishulp, this);
        else
            QToolTip::hideText();
        // Handled here in both cases, so QWidget does not treat the tooltip event again.
        return true;
    }
    if (gebeurtenis->type() == QEvent::HoverEnter || gebeurtenis->type() == QEvent::HoverLeave)
        update();
    return QWidget::event(gebeurtenis);
}

void Agendapil::mouseReleaseEvent(QMouseEvent* muis) {
    // The pill keeps the mouse while the button is down, so a release can land outside it;
    // dragging off the pill cancels the click.
    if (muis->button() != Qt::LeftButton || !rect().contains(muis->position().toPoint()))
        return;
    // The cross counts from 4 pixels before its box up to the right edge. At a width of 150 the
    // box starts at 132, so x from 128 on resets the filter. Without the check on gefilterd() the
    // limit would be -4 and every click would reset instead of open.
    if (m_model->gefilterd() && muis->position().x() >= kruisvak().left() - 4)
        m_model->toonAlles();
    else
        open();
}

bool Agendapil::isOpen() const {
    return m_ballon && m_ballon->isVisible();
}

void Agendapil::open() {
    if (isOpen()) {
        m_ballon->close();
        return;
    }
    // Clears away a balloon that was closed earlier, together with the old m_lijst inside it; a
    // null pointer is harmless here. m_lijst is invalid until it is set again below.
    delete m_ballon;
    m_ballon = new Ballon(this);
    m_ballon->setObjectName(u"agendalijst"_s);
    auto* lagen = new QVBoxLayout(m_ballon);
    lagen->setContentsMargins(1, 1, 1, 1);
    auto* schuif = new QScrollArea;
    schuif->setFrameShape(QFrame::NoFrame);
    schuif->setWidgetResizable(true);
    schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    schuif->viewport()->setAutoFillBackground(false);
    schuif->setMinimumWidth(lijstbreedte);
    m_lijst = new QWidget;
    m_lijst->setAutoFillBackground(false);
    schuif->setWidget(m_lijst);
    lagen->addWidget(schuif);
    // Filled before it is shown, so the rows and the height are there when the balloon is placed.
    // The call is direct because werkBij() skips a balloon that is not visible.
    vulBallon();
    m_ballon->toonBij(this);
}

Agendapilrij* Agendapil::rij(const QString& sleutel) const {
    return m_ballon ? m_ballon->findChild<Agendapilrij*>(u"rij:"_s + sleutel) : nullptr;
}

QCheckBox* Agendapil::verborgenvak() const {
    return m_ballon ? m_ballon->findChild<QCheckBox*>(u"toonVerborgen"_s) : nullptr;
}

// Built anew from the model at every change; the list stays open, so that several calendars can be
// switched in a row.
void Agendapil::vulBallon() {
    // A widget holds one layout at a time, so the old one must go before the new QVBoxLayout. This
    // leaves the row widgets alive; the loop below removes those.
    delete m_lijst->layout();
    // The clicked row may still be in its click: it goes later, out of sight and nameless at once.
    for (QWidget* kind : m_lijst->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        kind->hide();
        // The check box sits one level deeper, inside its margin widget. If it kept its name,
        // verborgenvak() could still find the old box until the event loop deletes it.
        for (QObject* deel : kind->findChildren<QObject*>())
            deel->setObjectName(QString());
        kind->setObjectName(QString());
        kind->deleteLater();
    }
    auto* kolom = new QVBoxLayout(m_lijst);
    kolom->setContentsMargins(6, 6, 6, 6);
    kolom->setSpacing(2);
    AgendapilModel* model = m_model;
    for (const AgendapilModel::Rij& rij : m_model->rijen()) {
        auto* knop = new Agendapilrij(rij.naam, rij.tint, m_model->isGetoond(rij.sleutel));
        knop->setObjectName(u"rij:"_s + rij.sleutel);
        // The click changes the model, which comes back through werkBij() to this method while the
        // button is still sending its signal. The key is captured by value because the list of
        // rows lives only as long as this loop.
        connect(knop, &QAbstractButton::clicked, model,
                [model, sleutel = rij.sleutel] { model->wissel(sleutel); });
        kolom->addWidget(knop);
    }
    if (m_model->toontVerborgenvak()) {
        kolom->addSpacing(3);
        kolom->addWidget(new Balklijn);
        kolom->addSpacing(3);
        auto* vak = new QCheckBox(m_model->verborgentekst());
        vak->setObjectName(u"toonVerborgen"_s);
        vak->setFont(Letters::body());
        vak->setChecked(m_model->toonVerborgen());
        vak->setContentsMargins(10, 4, 10, 4);
        // Connected after setChecked(), so that filling in the present state does not count as a
        // choice of the teacher.
        connect(vak, &QCheckBox::toggled, model, &AgendapilModel::kiesToonVerborgen);
        auto* rand = new QWidget;
        auto* rij = new QHBoxLayout(rand);
        rij->setContentsMargins(10, 4, 10, 4);
        rij->addWidget(vak);
        kolom->addWidget(rand);
    }
    kolom->addStretch();
    m_lijst->adjustSize();
    // The height follows the rows up to the limit; beyond it the list scrolls.
    if (auto* schuif = qobject_cast<QScrollArea*>(m_lijst->parentWidget()->parentWidget())) {
        // Rows of 130 pixels together give a height of 130; rows of 500 give 360 and a scroll bar.
        const int hoogte = std::min(m_lijst->sizeHint().height(), lijsthoogte);
        schuif->setFixedHeight(hoogte);
    }
}
