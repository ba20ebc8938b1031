#include "Tarsendo/Onderdelen/Tekeningkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

Tekeningkaart::Tekeningkaart(Administratie& administratie, QString lesId, QString tekeningId, QSize maat,
                             QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_lesId(std::move(lesId))
    , m_tekeningId(std::move(tekeningId)) {
    setObjectName(QStringLiteral("tekeningkaart"));
    setFixedSize(maat.expandedTo(QSize(0, 0)));
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_draaiwiel = new Draaiwiel;
    m_draaiwiel->setObjectName(QStringLiteral("bezig"));
    m_draaiwiel->setMinimumSize(0, 0);
    lagen->addWidget(m_draaiwiel, 0, Qt::AlignCenter);
}

void Tekeningkaart::zetTekeningId(const QString& tekeningId) {
    if (tekeningId == m_tekeningId)
        return;
    m_tekeningId = tekeningId;
    if (isVisible())
        laad();
}

void Tekeningkaart::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    laad();
}

QCoro::Task<QImage> Tekeningkaart::voorbeeld(QPointer<Administratie> administratie, QString lesId,
                                             QString tekeningId) {
    if (!administratie)
        co_return QImage();
    const std::optional<QByteArray> data = co_await administratie->haalTekeningOp(lesId, tekeningId);
    if (!data || !administratie)
        co_return QImage();
    const bool witBlad = co_await administratie->isWitBlad(lesId, tekeningId);
    // The thumbnail follows the appearance; stored pictures do not.
    Beeldkleuren kleuren;
    kleuren.achtergrond = QApplication::palette().color(QPalette::Base);
    kleuren.lijnen = Palet::secundair();
    kleuren.lijnen.setAlphaF(0.45f);
    co_return tekeningbeeld(*data, witBlad, 2.0, kleuren).value_or(QImage());
}

QCoro::Task<> Tekeningkaart::laad() {
    QPointer<Tekeningkaart> zelf(this);
    const QString tekeningId = m_tekeningId;
    QImage beeld = co_await voorbeeld(m_administratie, m_lesId, tekeningId);
    // The card may be gone, or show another drawing by now: that drawing's own run sets the picture.
    if (!zelf || m_tekeningId != tekeningId)
        co_return;
    m_beeld = std::move(beeld);
    m_draaiwiel->setVisible(m_beeld.isNull());
    update();
    emit beeldGewijzigd();
}

void Tekeningkaart::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    teken(schilder, rect(), m_beeld);
}

void Tekeningkaart::teken(QPainter& schilder, const QRectF& vlak, const QImage& beeld) {
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath vorm;
    vorm.addRoundedRect(vlak, hoekstraal, hoekstraal);
    schilder.fillPath(vorm, Palet::quinair());
    if (!beeld.isNull()) {
        // The whole drawing, fitted and centred.
        const QSizeF maat = QSizeF(beeld.size()).scaled(vlak.size(), Qt::KeepAspectRatio);
        const QRectF doel(vlak.center() - QPointF(maat.width() / 2, maat.height() / 2), maat);
        schilder.save();
        schilder.setClipPath(vorm, Qt::IntersectClip);
        schilder.drawImage(doel, beeld);
        schilder.restore();
    }
    QPen pen(Palet::quaternair(), 1);
    schilder.setPen(pen);
    schilder.setBrush(Qt::NoBrush);
    schilder.drawRoundedRect(vlak.adjusted(0.5, 0.5, -0.5, -0.5), hoekstraal - 0.5, hoekstraal - 0.5);
    schilder.restore();
}
