/*
 * Draws a wheel of fading spokes, with or without a text beside it, and turns it with a timer.
 * Each tick moves the step one spoke on and asks for a repaint; the paint code derives the whole
 * picture from that step. Showing and hiding the widget start and stop the timer, so a hidden
 * wheel costs no ticks and goes on from the step where it stopped.
 */
#include "Tarsendo/Onderdelen/Draaiwiel.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {
constexpr qreal tussenruimte = 8;
} // namespace

Draaiwiel::Draaiwiel(const QString& tekst, QWidget* ouder) : QWidget(ouder), m_tekst(tekst) {
    setFont(Letters::body());
    // Whole milliseconds: 1000 / 12 gives 83, so a full turn takes 996 ms.
    m_klok.setInterval(1000 / spaken);
    connect(&m_klok, &QTimer::timeout, this, [this] {
        m_stap = (m_stap + 1) % spaken;
        update();
    });
}

void Draaiwiel::zetTekst(const QString& tekst) {
    if (tekst == m_tekst)
        return;
    m_tekst = tekst;
    updateGeometry();
    update();
}

void Draaiwiel::zetInkt(const QColor& inkt) {
    m_inkt = inkt;
    update();
}

void Draaiwiel::zetDoorsnede(qreal doorsnede) {
    m_doorsnede = doorsnede;
    updateGeometry();
    update();
}

QSize Draaiwiel::sizeHint() const {
    const qreal doorsnede = m_doorsnede;
    if (m_tekst.isEmpty())
        return QSizeF(doorsnede, doorsnede).toSize();
    const QFontMetricsF maten(font());
    const qreal breedte = doorsnede + tussenruimte + maten.horizontalAdvance(m_tekst);
    // `toSize` rounds to the nearest whole number, so the extra point keeps a width such as 100.4
    // from ending up narrower than its text.
    return QSizeF(breedte + 1, qMax(doorsnede, maten.height())).toSize();
}

void Draaiwiel::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    m_klok.start();
}

void Draaiwiel::hideEvent(QHideEvent* gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    m_klok.stop();
}

void Draaiwiel::teken(QPainter& schilder, QPointF midden, qreal doorsnede, int stap, const QColor& inkt) {
    // The spoke at the current step is darkest; the ones behind it fade out.
    QPen pen;
    pen.setWidthF(2);
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < spaken; ++i) {
        // How many steps ago this spoke was the current one; adding `spaken` keeps the remainder
        // from going negative. At step 0, spoke 11 gives (0 - 11 + 12) % 12 = 1 and an opacity of
        // about 0.93; the oldest, at 11, keeps 0.25.
        const int achter = (stap - i + spaken) % spaken;
        pen.setColor(Vorm::metDekking(inkt, 1.0 - 0.75 * achter / (spaken - 1)));
        schilder.setPen(pen);
        // The quarter turn taken off puts spoke 0 at the top; since y grows downwards, higher
        // numbers follow clockwise.
        const qreal hoek = 2 * M_PI * i / spaken - M_PI / 2;
        const QPointF richting(qCos(hoek), qSin(hoek));
        schilder.drawLine(midden + richting * (doorsnede * 0.25), midden + richting * (doorsnede / 2 - 1));
    }
}

void Draaiwiel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const qreal doorsnede = m_doorsnede;
    const QSizeF maat = sizeHint();
    const QPointF begin((width() - maat.width()) / 2, (height() - maat.height()) / 2);
    const QPointF midden = begin + QPointF(doorsnede / 2, maat.height() / 2);

    const QColor inkt = m_inkt.isValid() ? m_inkt : Palet::secundair();
    teken(schilder, midden, doorsnede, m_stap, inkt);
    if (m_tekst.isEmpty())
        return;
    schilder.setPen(inkt);
    schilder.setFont(font());
    const qreal links = doorsnede + tussenruimte;
    const QRectF tekstvak(begin.x() + links, begin.y(), maat.width() - links, maat.height());
    schilder.drawText(tekstvak, Qt::AlignLeft | Qt::AlignVCenter, m_tekst);
}
