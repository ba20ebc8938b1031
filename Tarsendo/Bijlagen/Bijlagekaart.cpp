/*
 * Fetches a stored file once the card is visible, makes a small picture of it and paints that
 * cropped to the card. Being shown or given another file starts laad, which notes the id it asks
 * for, waits for voorbeeld, and takes the picture only while the card still holds that id. The
 * static voorbeeld and teken need no card, and the card itself goes through them too.
 */
#include "Tarsendo/Bijlagen/Bijlagekaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <QCoro/QCoroFuture>

Bijlagekaart::Bijlagekaart(Administratie& administratie, QString lesId, Les::Bijlage bijlage, QSize maat,
                           QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_lesId(std::move(lesId))
    , m_bijlage(std::move(bijlage))
    , m_maat(maat.expandedTo(QSize(0, 0))) {
    setObjectName(QStringLiteral("bijlagekaart"));
    setFixedSize(m_maat);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_draaiwiel = new Draaiwiel;
    m_draaiwiel->setObjectName(QStringLiteral("bezig"));
    m_draaiwiel->setMinimumSize(0, 0);
    lagen->addWidget(m_draaiwiel);
}

void Bijlagekaart::zetBijlage(Les::Bijlage bijlage) {
    // Only the id is compared, so a renamed file takes over its new details without a new fetch.
    const bool ander = bijlage.id != m_bijlage.id;
    m_bijlage = std::move(bijlage);
    if (!ander)
        return;
    m_beeld = QImage();
    // Going from A to B and back to A while hidden would otherwise leave A noted as asked for, and
    // the next show would fetch nothing although the picture is gone.
    m_gevraagd.reset();
    m_draaiwiel->show();
    update();
    emit beeldGewijzigd();
    if (isVisible())
        laad();
}

void Bijlagekaart::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // laad notes the id before it waits, so hiding and showing the card during a fetch starts no
    // second one.
    if (m_beeld.isNull() && m_gevraagd != m_bijlage.id)
        laad();
}

QCoro::Task<QImage> Bijlagekaart::voorbeeld(QPointer<Administratie> administratie, QString lesId,
                                            Les::Bijlage bijlage, QSize maat) {
    if (!administratie)
        co_return QImage();
    const std::optional<QByteArray> data = co_await administratie->haalBijlageOp(bijlage, lesId);
    if (!data)
        co_return QImage();
    // A card of 40 by 30 asks for 3 × 40 = 120.
    const double px = voorbeeldfactor * double(std::max(maat.width(), maat.height()));
    co_return co_await Bijlagebeeld::maakMiniatuur(*data, px);
}

QCoro::Task<> Bijlagekaart::laad() {
    QPointer<Bijlagekaart> zelf(this);
    const Les::Bijlage bijlage = m_bijlage;
    m_gevraagd = bijlage.id;
    QImage beeld = co_await voorbeeld(m_administratie, m_lesId, bijlage, m_maat);
    // The card may be gone, or show another file by now.
    if (!zelf || beeld.isNull() || m_bijlage.id != bijlage.id)
        co_return;
    m_beeld = std::move(beeld);
    m_draaiwiel->hide();
    update();
    emit beeldGewijzigd();
}

void Bijlagekaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    teken(schilder, rect(), m_beeld);
}

void Bijlagekaart::teken(QPainter& schilder, const QRectF& vlak, const QImage& beeld) {
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath vorm;
    vorm.addRoundedRect(vlak, hoekstraal, hoekstraal);
    schilder.fillPath(vorm, Palet::quinair());
    if (!beeld.isNull()) {
        // Fills the card; what sticks out is cut off by the rounded corners.
        const QSizeF gevuld = QSizeF(beeld.size()).scaled(vlak.size(), Qt::KeepAspectRatioByExpanding);
        // A picture of 200 by 100 in a card of 50 by 50 becomes 100 by 50, centred so that 25
        // points stick out on the left and on the right.
        const QRectF doel(vlak.center() - QPointF(gevuld.width() / 2, gevuld.height() / 2), gevuld);
        schilder.save();
        schilder.setClipPath(vorm, Qt::IntersectClip);
        schilder.drawImage(doel, beeld);
        schilder.restore();
    }
    // A line of one point inside the edge.
    QPen pen(Palet::quaternair(), 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    schilder.setPen(pen);
    schilder.setBrush(Qt::NoBrush);
    // A stroke lies half on either side of its path, hence the half point; the radius shrinks
    // along, from 7 to 6.5, to keep the corners parallel.
    schilder.drawRoundedRect(vlak.adjusted(0.5, 0.5, -0.5, -0.5), hoekstraal - 0.5, hoekstraal - 0.5);
    schilder.restore();
}
