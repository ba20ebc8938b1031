/*
 * Shows one stored drawing as a thumbnail. Showing the card, or giving a visible card another id,
 * starts a coroutine that fetches the bytes, takes the colours on the main thread, renders on a
 * worker and then stores the image and repaints. The card or its id can change during each wait,
 * so the result is checked before it is used. Fetching and painting are static and take what they
 * need as arguments, so both also work without a card.
 */
#include "Tarsendo/Onderdelen/Tekeningkaart.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Materiaal/Tekening.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tekenen/Pentekening.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QApplication>
#include <QCoro/QCoroFuture>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Reading and painting a drawing of many strokes takes seconds: on the main thread the window would
// stand still. The worker holds only its own copies, so a card gone meanwhile costs nothing.
Tekeningkaart::Voorbeeld tekenVoorbeeld(const QByteArray& data, bool witBlad, const Beeldkleuren& kleuren) {
    bool teGroot = false;
    const std::optional<Pentekening> tekening = Pentekening::lees(data, &teGroot);
    // The reader's flag goes along with the null image: true leads to the sentence, false leaves
    // the wheel turning. A drawing that reads but does not render ends as null and false too.
    if (!tekening)
        return {QImage(), teGroot};
    return {tekeningbeeld(*tekening, witBlad, 2.0, kleuren).value_or(QImage()), false};
}

} // namespace

Tekeningkaart::Tekeningkaart(Administratie& administratie, QString lesId, QString tekeningId, QSize maat,
                             QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_lesId(std::move(lesId))
    , m_tekeningId(std::move(tekeningId)) {
    setObjectName(QStringLiteral("tekeningkaart"));
    // A negative side becomes 0: (-1, 40) gives a card of 0 by 40.
    setFixedSize(maat.expandedTo(QSize(0, 0)));
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_draaiwiel = new Draaiwiel;
    m_draaiwiel->setObjectName(QStringLiteral("bezig"));
    m_draaiwiel->setMinimumSize(0, 0);
    lagen->addWidget(m_draaiwiel, 0, Qt::AlignCenter);
    m_teGroot = tekstlabel(teGrootTekst, Letters::caption2(), Palet::secundair(), true);
    m_teGroot->setObjectName(QStringLiteral("teGroot"));
    m_teGroot->setAlignment(Qt::AlignCenter);
    // The sentence's own size does not count, so the label takes whatever the fixed card leaves
    // it.
    m_teGroot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_teGroot->setContentsMargins(6, 6, 6, 6);
    m_teGroot->hide();
    lagen->addWidget(m_teGroot);
}

void Tekeningkaart::zetTekeningId(const QString& tekeningId) {
    if (tekeningId == m_tekeningId)
        return;
    m_tekeningId = tekeningId;
    // A hidden card only remembers the id; `showEvent` loads it later.
    if (isVisible())
        laad();
}

void Tekeningkaart::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    laad();
}

QCoro::Task<Tekeningkaart::Voorbeeld> Tekeningkaart::voorbeeld(QPointer<Administratie> administratie,
                                                               QString lesId, QString tekeningId) {
    if (!administratie)
        co_return Voorbeeld();
    const std::optional<QByteArray> data = co_await administratie->haalTekeningOp(lesId, tekeningId);
    // The administration can disappear during the wait, so the pointer is tested again before its
    // next use.
    if (!data || !administratie)
        co_return Voorbeeld();
    if (Tekening::isTeGroot(*data))
        co_return Voorbeeld{QImage(), true};
    const bool witBlad = co_await administratie->isWitBlad(lesId, tekeningId);
    // The thumbnail follows the appearance; stored pictures do not. The palette is read here, on the
    // main thread.
    Beeldkleuren kleuren;
    kleuren.achtergrond = QApplication::palette().color(QPalette::Base);
    kleuren.lijnen = Palet::secundair();
    kleuren.lijnen.setAlphaF(0.45f);
    co_return co_await QtConcurrent::run(tekenVoorbeeld, *data, witBlad, kleuren);
}

QCoro::Task<> Tekeningkaart::laad() {
    QPointer<Tekeningkaart> zelf(this);
    // This copy tells afterwards whether the run still belongs to the card. If the id goes from A
    // to B and back to A meanwhile, both runs for A pass, and both bring A's picture.
    const QString tekeningId = m_tekeningId;
    Voorbeeld voorbeeld = co_await Tekeningkaart::voorbeeld(m_administratie, m_lesId, tekeningId);
    // The card may be gone, or show another drawing by now: that drawing's own run sets the picture.
    if (!zelf || m_tekeningId != tekeningId)
        co_return;
    m_beeld = std::move(voorbeeld.beeld);
    // A picture hides both the wheel and the sentence; null with `teGroot` shows no wheel, null
    // without it does.
    m_draaiwiel->setVisible(m_beeld.isNull() && !voorbeeld.teGroot);
    // On a card too small for the sentence it is the tooltip alone.
    m_teGroot->setVisible(voorbeeld.teGroot && width() >= 100);
    setToolTip(voorbeeld.teGroot ? teGrootTekst : QString());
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
        // A square picture on a 100 by 60 card is scaled to 60 by 60 and starts at (20, 0).
        const QRectF doel(vlak.center() - QPointF(maat.width() / 2, maat.height() / 2), maat);
        schilder.save();
        // The inner save and restore confine this clip to the picture, so the rim below is drawn
        // without it. Intersecting keeps a clip the caller had set.
        schilder.setClipPath(vorm, Qt::IntersectClip);
        schilder.drawImage(doel, beeld);
        schilder.restore();
    }
    QPen pen(Palet::quaternair(), 1);
    schilder.setPen(pen);
    schilder.setBrush(Qt::NoBrush);
    // Half a point inwards, the 1-wide pen stays wholly inside `vlak`; the radius shrinks by the
    // same half to keep the corners concentric.
    schilder.drawRoundedRect(vlak.adjusted(0.5, 0.5, -0.5, -0.5), hoekstraal - 0.5, hoekstraal - 0.5);
    schilder.restore();
}
