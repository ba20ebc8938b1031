/*
 * Lays a transparent child widget over a settings card and fades an outline in and out on it. The
 * static functions walk all anchors below a page, either to find a card or to pass on which one is
 * sought. Each anchor then animates its dekking property, whose setter shows, hides and repaints
 * the overlay. An event filter on the card keeps the overlay at the card's size and on top of its
 * other children.
 */
#include "Tarsendo/Instellingen/Instellingsanker.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

using namespace Qt::StringLiterals;

Instellingsanker::Instellingsanker(QWidget* kaart, const QString& anker, qreal hoek, QMargins rand)
    : QWidget(kaart)
    , m_anker(anker)
    , m_hoek(hoek)
    , m_rand(rand)
    , m_overgang(new QPropertyAnimation(this, "dekking", this)) {
    setObjectName(u"anker:"_s + anker);
    kaart->setProperty("anker", anker);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_overgang->setDuration(500);
    m_overgang->setEasingCurve(QEasingCurve::OutCubic);
    // The overlay sits in no layout, so the card's own events are its only way to learn of a new
    // size.
    kaart->installEventFilter(this);
    volgKaart();
    hide();
}

void Instellingsanker::zetDekking(qreal dekking) {
    m_dekking = dekking;
    // At opacity 0 the widget is hidden altogether, not just painted empty.
    setVisible(dekking > 0);
    update();
}

void Instellingsanker::zetGezocht(const std::optional<QString>& gezocht) {
    // An empty optional never equals an anchor, so nullopt fades the outline out.
    const qreal doel = gezocht == m_anker ? 1.0 : 0.0;
    // Hearing the same target again must not restart a fade that is already running.
    if (doel == m_doel)
        return;
    m_doel = doel;
    m_overgang->stop();
    // Starting from the present opacity avoids a jump when the direction turns halfway: stopped at
    // 0.4, the outline fades from 0.4 to 0.
    m_overgang->setStartValue(m_dekking);
    m_overgang->setEndValue(doel);
    m_overgang->start();
}

QWidget* Instellingsanker::zoek(QWidget* pagina, const QString& anker) {
    if (!pagina)
        return nullptr;
    for (Instellingsanker* a : pagina->findChildren<Instellingsanker*>())
        if (a->anker() == anker)
            return a->kaart();
    return nullptr;
}

void Instellingsanker::zetGezocht(QWidget* pagina, const std::optional<QString>& gezocht) {
    if (!pagina)
        return;
    for (Instellingsanker* a : pagina->findChildren<Instellingsanker*>())
        a->zetGezocht(gezocht);
}

bool Instellingsanker::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object == parentWidget()) {
        if (gebeurtenis->type() == QEvent::Resize) {
            volgKaart();
        } else if (gebeurtenis->type() == QEvent::ChildAdded) {
            // A child added later would lie over the outline; raise it once the child is in place.
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        }
    }
    // The base class lets the event through, so the card still handles its own resize.
    return QWidget::eventFilter(object, gebeurtenis);
}

void Instellingsanker::volgKaart() {
    setGeometry(parentWidget()->rect());
    raise();
}

void Instellingsanker::paintEvent(QPaintEvent*) {
    if (m_dekking <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_dekking);
    // The 2-point line lies inside the card's edge.
    const QRectF kaart = QRectF(rect().marginsRemoved(m_rand)).adjusted(1, 1, -1, -1);
    QPainterPath vorm;
    // The pen is 2 wide and centred on a path 1 inside the edge, so its outer side touches the
    // edge. The radius shrinks along: 12 becomes 11, while 0 stays 0 instead of turning negative.
    vorm.addRoundedRect(kaart, std::max<qreal>(m_hoek - 1, 0), std::max<qreal>(m_hoek - 1, 0));
    p.setPen(QPen(Palet::accent(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vorm);
}
