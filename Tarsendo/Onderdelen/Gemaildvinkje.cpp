/*
 * Shows the state held by GemaildvinkjeModel as a painted symbol and a popover with the mail
 * record. Clicks, the space key and new mails go to the model; its gewijzigd signal leads back to
 * toon, which brings visibility, tooltip, size and popover in line with it. The widget therefore
 * never opens or closes the popover directly from an input handler.
 */
#include "Tarsendo/Onderdelen/Gemaildvinkje.h"

#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Mailverslag.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Gemaildvinkje::Gemaildvinkje(const QList<Les::Verstuurd>& mails, qreal maat, bool klikbaar,
                             const Kalender& kalender, QWidget* ouder)
    : QWidget(ouder), m_model(new GemaildvinkjeModel(mails, maat, klikbaar, kalender, this)) {
    setObjectName(u"gemaildvinkje"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (klikbaar) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
    connect(m_model, &GemaildvinkjeModel::gewijzigd, this, &Gemaildvinkje::toon);
    toon();
}

void Gemaildvinkje::zetMails(const QList<Les::Verstuurd>& mails) {
    m_model->zetMails(mails);
}

void Gemaildvinkje::zetWachtreden(const std::optional<QString>& wachtreden) {
    m_model->zetWachtreden(wachtreden);
}

Mailverslag* Gemaildvinkje::verslag() const {
    // m_verslag is a plain pointer that is not reset when the popover is deleted, so it counts
    // only while the guarded m_ballon still exists and is visible.
    return m_ballon && m_ballon->isVisible() ? m_verslag : nullptr;
}

QSize Gemaildvinkje::sizeHint() const {
    if (!m_model->zichtbaar())
        return {0, 0};
    // A clickable mark reacts 3 points around the symbol; a widget cannot take clicks outside
    // itself, so that margin is part of its size.
    const int s = qCeil(m_model->maat()) + (m_model->klikbaar() ? 2 * klikrand : 0);
    return {s, s};
}

void Gemaildvinkje::toon() {
    volgZichtbaarheid();
    setToolTip(platteTip(m_model->tooltip()));
    setAccessibleName(m_model->tooltip());
    updateGeometry();
    update();
    if (m_model->toont()) {
        // With WA_DeleteOnClose a closed popover is deleted later, from the event loop, so
        // m_ballon can still point to a hidden one. That one is not reused; a new popover takes
        // its place.
        if (!m_ballon || !m_ballon->isVisible()) {
            m_ballon = new Ballon(this);
            m_ballon->setAttribute(Qt::WA_DeleteOnClose);
            auto* lagen = new QVBoxLayout(m_ballon);
            lagen->setContentsMargins(0, 0, 0, 0);
            m_verslag = new Mailverslag(m_model->mails(), m_model->kalender(), m_model->wachtreden());
            lagen->addWidget(m_verslag);
            // Reports a dismissal by the user back to the model; otherwise m_toont would stay true
            // and the next click would only switch it off.
            connect(m_ballon, &Ballon::gesloten, m_model, &GemaildvinkjeModel::gesloten);
            m_ballon->toonBij(this);
        } else {
            m_verslag->zetMails(m_model->mails(), m_model->wachtreden());
            m_ballon->adjustSize();
        }
    } else if (m_ballon) {
        m_ballon->close();
    }
}

void Gemaildvinkje::volgZichtbaarheid() {
    // Without mails it takes no room at all. Shown again only inside a parent: a widget without one
    // would open as a window of its own.
    if (!m_model->zichtbaar()) {
        // Remembers that the mark hid itself, so that the branch below does not show a widget that
        // was hidden from elsewhere.
        m_verborgen = true;
        hide();
    } else if (m_verborgen && parentWidget()) {
        m_verborgen = false;
        show();
    }
}

bool Gemaildvinkje::event(QEvent* gebeurtenis) {
    // A mark that received mails while it had no parent stayed hidden; getting a parent is the
    // moment it can appear.
    if (gebeurtenis->type() == QEvent::ParentChange)
        volgZichtbaarheid();
    return QWidget::event(gebeurtenis);
}

void Gemaildvinkje::paintEvent(QPaintEvent*) {
    if (!m_model->zichtbaar())
        return;
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const qreal s = m_model->maat();
    const bool wacht = m_model->wacht();
    Iconen::teken(schilder, QRectF((width() - s) / 2, (height() - s) / 2, s, s),
                  GemaildvinkjeModel::symbool(wacht), wacht ? Palet::oranje() : Palet::groen());
}

void Gemaildvinkje::mousePressEvent(QMouseEvent* gebeurtenis) {
    // An ignored press travels on to the parent, so a mark that is not clickable leaves the click
    // to whatever it lies on. An accepted press makes sure the release arrives here.
    gebeurtenis->setAccepted(m_model->klikbaar());
}

void Gemaildvinkje::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (!m_model->klikbaar() || gebeurtenis->button() != Qt::LeftButton) {
        gebeurtenis->ignore();
        return;
    }
    m_model->klik();
}

void Gemaildvinkje::keyPressEvent(QKeyEvent* gebeurtenis) {
    if (m_model->klikbaar() && gebeurtenis->key() == Qt::Key_Space) {
        m_model->klik();
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}
