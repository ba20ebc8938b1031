#include "Tarsendo/Tekenen/Tekenvlak.h"

#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Tekenen/TekenbladModel.h"
#include "Tarsendo/Tekenen/Tekeninvoer.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

Tekenvlak::Tekenvlak(TekenbladModel& model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    setObjectName(u"tekenvlak"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Palet::legPapier(this);
    m_invoer = new Tekeninvoer(this);
    // The surface gives its own points; the sheet's are those divided by the scale.
    m_invoer->neer = [this](QPointF plek, std::optional<double> druk) {
        m_model.neer(plek / m_schaal, druk);
    };
    m_invoer->sleep = [this](QPointF plek, std::optional<double> druk) {
        m_model.sleep(plek / m_schaal, druk);
    };
    m_invoer->op = [this] { m_model.op(); };
    // A click on the sheet takes the keys from the name field, so that Ctrl+Z undoes strokes.
    m_invoer->setFocusPolicy(Qt::ClickFocus);
    m_wiel = new Draaiwiel({}, this);
    m_wiel->setObjectName(u"laadwiel"_s);
    connect(&m_model, &TekenbladModel::gewijzigd, this, &Tekenvlak::werkBij);
    werkBij();
}

void Tekenvlak::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    werkBij();
}

void Tekenvlak::werkBij() {
    m_blad = m_model.bladmaat();
    m_schaal = TekenbladModel::schaal(size(), m_blad);
    const QSizeF getoond = m_blad * m_schaal;
    // On whole pixels, so that the surface and the drawing share their origin.
    const QPointF hoek(std::floor((width() - getoond.width()) / 2),
                       std::floor((height() - getoond.height()) / 2));
    m_vak = QRectF(hoek, getoond);
    m_invoer->setGeometry(
        QRect(hoek.toPoint(), QSize(int(std::ceil(getoond.width())), int(std::ceil(getoond.height())))));
    setAccessibleName(m_model.witBlad() ? u"Wit blad om op te tekenen"_s : u"Notenbalk om op te tekenen"_s);
    m_wiel->setVisible(m_model.aanHetLaden());
    m_wiel->adjustSize();
    m_wiel->move(rect().center() - m_wiel->rect().center());
    m_wiel->raise();
    update();
}

void Tekenvlak::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // A soft shadow 2 points down: rings of black that add up to 8 % at the sheet's edge.
    schilder.setPen(Qt::NoPen);
    constexpr int straal = 6;
    for (int i = straal; i >= 1; --i) {
        schilder.setBrush(QColor::fromRgbF(0, 0, 0, 0.08 / straal));
        schilder.drawRoundedRect(m_vak.translated(0, 2).adjusted(-i, -i, i, i), i, i);
    }
    // White in either appearance: the drawing is made on paper.
    schilder.fillRect(m_vak, Qt::white);
    schilder.save();
    schilder.setClipRect(m_vak);
    schilder.translate(m_vak.topLeft());
    schilder.scale(m_schaal, m_schaal);
    if (!m_model.witBlad())
        tekenNotenbalk(schilder, m_blad.width(), m_blad.height());
    for (const Tekenstreken::Streek& streek : m_model.streken())
        tekenStreek(streek, schilder);
    if (m_model.bezigeStreek())
        tekenStreek(*m_model.bezigeStreek(), schilder);
    schilder.restore();
    schilder.setPen(QPen(Palet::randlijn(), 1));
    schilder.setBrush(Qt::NoBrush);
    schilder.drawRect(m_vak.adjusted(0.5, 0.5, -0.5, -0.5));
}
