/*
 * Draws one day's grid and keeps a child widget per hour, while `m_model` decides what is free and
 * what a click does. New measures lead to a new reading of the hours, which matches blocks by hour
 * id, restacks them and rechecks the plus. Mouse moves go through `zweefOver` to the model, and
 * `paintEvent` draws the plus from the model's answer, so `m_onder` can name a slot that shows no
 * plus. Lines, shadows and plus are painted on the column itself and so lie beneath the blocks.
 */
#include "Tarsendo/Weekrooster/Dagkolom.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Weekrooster/Uurblok.h"
#include "Tarsendo/Weekrooster/Uurblokvorm.h"
#include "Tarsendo/Weekrooster/WeekroosterModel.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

Dagkolom::Dagkolom(WeekroosterModel& scherm, Weekdag weekdag, Uurplaatsing& plaatsing, QWidget* ouder)
    : QWidget(ouder), m_scherm(scherm), m_model(scherm, weekdag), m_plaatsing(plaatsing) {
    setObjectName(u"dagkolom:"_s + QString::number(int(weekdag)));
    // Without tracking, moves arrive only while a button is down, and the plus would not follow a
    // free pointer.
    setMouseTracking(true);
    zetMaten(m_maten, int(m_maten.dagbreedte));
}

void Dagkolom::zetMaten(const Roostermaten& maten, int breedte) {
    m_maten = maten;
    // The 1e-6 keeps a rounding error from costing a pixel: 959.9999999 becomes 960, while 959.7
    // still becomes 959.
    setFixedSize(breedte, int(std::floor(maten.kolomhoogte() + 1e-6)));
    werkBij();
}

QRectF Dagkolom::slotvak(qint64 beginMinuut) const {
    return {0, m_maten.yVanMinuut(beginMinuut), double(width()), m_maten.halfuur};
}

void Dagkolom::werkBij() {
    // Blocks still needed are taken out of `oud` one by one, so what is left after the loop
    // belongs to hours that are gone.
    QHash<QString, Uurblok*> oud = std::exchange(m_blokken, {});
    m_volgorde.clear();
    for (const DagkolomModel::Blok& b : m_model.blokken(m_maten)) {
        Uurblok* blok = oud.take(b.uur.id);
        if (!blok) {
            blok = new Uurblok(m_scherm.administratie(), m_model, m_plaatsing, this);
            connect(blok, &Uurblok::zweefGewijzigd, this, [this](bool zweeft) {
                // The pointer left the slots for a block: no plus under it.
                if (zweeft)
                    zweefOver(std::nullopt);
                stapel();
            });
        }
        blok->zetBlok(b, m_maten, m_scherm.bewerken() == b.uur.id);
        blok->show();
        m_blokken.insert(b.uur.id, blok);
        m_volgorde.append(b.uur.id);
    }
    // Gone hours: later, a block may be the one handling the event that removed its hour.
    for (Uurblok* weg : std::as_const(oud)) {
        weg->hide();
        weg->deleteLater();
    }
    stapel();
    // An hour that appeared under the plus takes its slot; telling the model that the pointer left
    // clears the plus.
    if (m_model.zweeftOver() && !m_model.isVrij(*m_model.zweeftOver()))
        m_model.zweef(*m_model.zweeftOver(), false);
    update();
}

// Raising in list order puts later blocks over earlier ones; the hovered one is raised last, so an
// overlapping neighbour cannot hide it.
void Dagkolom::stapel() {
    Uurblok* zwevend = nullptr;
    for (const QString& id : std::as_const(m_volgorde)) {
        Uurblok* blok = m_blokken.value(id);
        blok->raise();
        if (blok->zweeft())
            zwevend = blok;
    }
    if (zwevend)
        zwevend->raise();
    update(); // the resting shadows follow who hovers
}

void Dagkolom::zweefOver(std::optional<qint64> slot) {
    if (slot == m_onder)
        return;
    if (m_onder)
        m_model.zweef(*m_onder, false);
    m_onder = slot;
    if (slot)
        m_model.zweef(*slot, true);
    update();
}

void Dagkolom::paintEvent(QPaintEvent* gebeurtenis) {
    QPainter schilder(this);
    const double breedte = width();
    for (qint64 slot = 0; slot < Roostermaten::aantalSlots; ++slot) {
        const qint64 minuut = Roostermaten::eersteMinuut + slot * Roostermaten::slotlengte;
        const double y = m_maten.yVanMinuut(minuut);
        // Minute 990 (16:30) leaves 30 and gets a thin, faint line; 960 (16:00) leaves 0 and gets
        // a full one.
        const bool vol = minuut % 60 == 0;
        schilder.setOpacity(vol ? 1.0 : 0.6);
        schilder.fillRect(QRectF(0, y, breedte, vol ? 1.0 : 0.5), Palet::randlijn());
    }
    schilder.setOpacity(1);
    schilder.fillRect(QRectF(0, 0, 1, height()), Palet::randlijn());
    // The resting shadow of every block in view: only what shows beside and under it, a line under
    // its foot and a fainter one along its sides; a hovered block casts its own.
    const Uurblokvorm::Schaduw rust = Uurblokvorm::schaduw(false);
    const QColor schaduw = QColor::fromRgbF(0, 0, 0, float(rust.dekking));
    const QColor zijschaduw = QColor::fromRgbF(0, 0, 0, float(rust.dekking / 2));
    const double hoek = Uurblokvorm::hoekstraal;
    for (const Uurblok* blok : std::as_const(m_blokken)) {
        const QRectF vak(blok->geometry());
        // The block's rectangle is widened because its shadow falls outside it: a repaint that
        // touches just that edge must still draw it.
        if (!blok->isVisible() || blok->zweeft() ||
            !gebeurtenis->rect().intersects(blok->geometry().adjusted(-2, -2, 2, 4)))
            continue;
        // Starts and ends half a corner radius inward, so the line does not stick out past the
        // rounded corners.
        schilder.fillRect(
            QRectF(vak.left() + hoek / 2, vak.bottom(), vak.width() - hoek, rust.verschuiving + 1), schaduw);
        schilder.fillRect(QRectF(vak.left() - 1, vak.top() + hoek, 1, vak.height() - hoek), zijschaduw);
        schilder.fillRect(QRectF(vak.right(), vak.top() + hoek, 1, vak.height() - hoek), zijschaduw);
    }
    if (const std::optional<qint64>& plus = m_model.zweeftOver()) {
        schilder.setRenderHint(QPainter::Antialiasing);
        const QRectF vak = slotvak(*plus).adjusted(3, 1.5, -3, -1.5);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::accentvlak());
        schilder.drawRoundedRect(vak, 6, 6);
        const double maat = QFontMetricsF(Letters::caption(QFont::DemiBold)).height() * 0.8;
        Iconen::teken(schilder, QRectF(vak.center() - QPointF(maat / 2, maat / 2), QSizeF(maat, maat)),
                      u"plus", Palet::accent());
    }
}

void Dagkolom::mouseMoveEvent(QMouseEvent* muis) {
    zweefOver(m_maten.slotOp(muis->position().y()));
}

void Dagkolom::mousePressEvent(QMouseEvent* muis) {
    m_neer = muis->button() == Qt::LeftButton ? m_maten.slotOp(muis->position().y()) : std::nullopt;
}

void Dagkolom::mouseReleaseEvent(QMouseEvent* muis) {
    // A press on one slot released on another makes nothing, and the press is forgotten either
    // way.
    const std::optional<qint64> neer = std::exchange(m_neer, std::nullopt);
    if (muis->button() != Qt::LeftButton || !neer || neer != m_maten.slotOp(muis->position().y()))
        return;
    m_model.klik(*neer);
    // Forgetting the slot makes the next move count as entering it, so the model tests again
    // whether it is free.
    m_onder.reset();
    update();
}

void Dagkolom::leaveEvent(QEvent*) {
    zweefOver(std::nullopt);
}
