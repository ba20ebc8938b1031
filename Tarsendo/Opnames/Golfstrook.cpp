#include "Tarsendo/Opnames/Golfstrook.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int hoogte = 110;
constexpr double greepbreedte = 16;
constexpr double kortste = 0.5;
constexpr double staafafstand = 4;

} // namespace

Golfstrook::Golfstrook(QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"golfstrook"_s);
    setFixedHeight(hoogte);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
}

QList<float> Golfstrook::balken(const QList<float>& golf, int aantal) {
    const qsizetype g = golf.size();
    if (g == 0 || aantal < 1)
        return {};
    QList<float> uit(aantal, 0.0f);
    for (qsizetype m = 0; m < aantal; ++m) {
        const qsizetype a = m * g / aantal;
        const qsizetype b = std::min(g, std::max((m + 1) * g / aantal, a + 1));
        uit[m] = *std::max_element(golf.cbegin() + a, golf.cbegin() + b);
    }
    return uit;
}

void Golfstrook::zetGolf(QList<float> golf, double lengte) {
    m_golf = std::move(golf);
    m_lengte = std::max(lengte, 0.0);
    m_begin = 0;
    m_einde = m_lengte;
    update();
}

void Golfstrook::zetBereik(double begin, double einde) {
    m_begin = std::clamp(begin, 0.0, m_lengte);
    m_einde = std::clamp(einde, m_begin, m_lengte);
    update();
}

void Golfstrook::zetPositie(std::optional<double> seconden) {
    if (m_positie == seconden)
        return;
    m_positie = seconden;
    update();
}

QSize Golfstrook::sizeHint() const {
    return {600, hoogte};
}

QSize Golfstrook::minimumSizeHint() const {
    return {200, hoogte};
}

double Golfstrook::x(double seconden) const {
    return m_lengte > 0 ? seconden / m_lengte * width() : 0;
}

double Golfstrook::tijd(double px) const {
    return width() > 0 ? px / width() * m_lengte : 0;
}

QRectF Golfstrook::greepvlak(Greep greep) const {
    if (greep == Greep::begin)
        return {x(m_begin) - 1.5, 0, greepbreedte, double(hoogte)};
    return {x(m_einde) + 1.5 - greepbreedte, 0, greepbreedte, double(hoogte)};
}

void Golfstrook::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vlak(rect());
    QPainterPath rand;
    rand.addRoundedRect(vlak, 8, 8);
    p.setClipPath(rand);
    QColor grond = Palet::quaternair();
    grond.setAlphaF(grond.alphaF() * 0.5f);
    p.fillRect(vlak, grond);

    const double w = width();
    const double h = height();
    const int aantal = std::max(int(w * 0.25), 1);
    const QList<float> staven = balken(m_golf, aantal);
    QColor buiten = Palet::secundair();
    buiten.setAlphaF(0.35f);
    p.setPen(Qt::NoPen);
    for (int m = 0; m < staven.size(); ++m) {
        const double midden = (m + 0.5) / aantal * m_lengte;
        const double sh = std::max(double(staven[m]) * (h - 8), 1.5);
        p.setBrush(midden >= m_begin && midden <= m_einde ? Palet::accent() : buiten);
        p.drawRoundedRect(QRectF(m * staafafstand, h / 2 - sh / 2, 2.8, sh), 1, 1);
    }

    QColor dimmer = Palet::achtergrond();
    dimmer.setAlphaF(0.55f);
    p.fillRect(QRectF(0, 0, x(m_begin), h), dimmer);
    p.fillRect(QRectF(x(m_einde), 0, std::max(w - x(m_einde), 0.0), h), dimmer);

    if (m_positie)
        p.fillRect(QRectF(x(*m_positie) - 1, 0, 2, h), Palet::primair());

    for (const Greep greep : {Greep::begin, Greep::einde}) {
        const QRectF g = greepvlak(greep);
        const double mx = g.center().x();
        p.fillRect(QRectF(mx - 1.5, 0, 3, h), Palet::accent());
        p.setBrush(Palet::accent());
        p.drawRoundedRect(QRectF(mx - 0.3 * greepbreedte, h / 2 - 17, 0.6 * greepbreedte, 34), 4, 4);
        p.setBrush(QColor(255, 255, 255, 217));
        for (int i = -1; i <= 1; ++i)
            p.drawRoundedRect(QRectF(mx - 0.15 * greepbreedte, h / 2 + i * 5 - 1, 0.3 * greepbreedte, 2), 1,
                              1);
    }
}

void Golfstrook::mousePressEvent(QMouseEvent* e) {
    const QPointF punt = e->position();
    // The end handle first: with the two close together, the later one lies on top.
    if (greepvlak(Greep::einde).contains(punt))
        m_sleept = Greep::einde;
    else if (greepvlak(Greep::begin).contains(punt))
        m_sleept = Greep::begin;
    else
        return QWidget::mousePressEvent(e);
    sleep(punt.x());
}

void Golfstrook::mouseMoveEvent(QMouseEvent* e) {
    const QPointF punt = e->position();
    if (m_sleept != Greep::geen)
        sleep(punt.x());
    else
        setCursor(greepvlak(Greep::einde).contains(punt) || greepvlak(Greep::begin).contains(punt)
                      ? Qt::SplitHCursor
                      : Qt::ArrowCursor);
}

void Golfstrook::mouseReleaseEvent(QMouseEvent* e) {
    if (m_sleept == Greep::geen)
        return QWidget::mouseReleaseEvent(e);
    sleep(e->position().x());
    m_sleept = Greep::geen;
}

void Golfstrook::sleep(double px) {
    if (width() <= 0)
        return;
    const double t = tijd(px);
    if (m_sleept == Greep::begin)
        m_begin = std::min(std::max(t, 0.0), m_einde - kortste);
    else if (m_sleept == Greep::einde)
        m_einde = std::max(std::min(t, m_lengte), m_begin + kortste);
    update();
    emit bereikGewijzigd(m_begin, m_einde);
}
