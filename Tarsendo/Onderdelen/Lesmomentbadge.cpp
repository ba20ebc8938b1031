/*
 * Draws a capsule just large enough for its text, with a heart before it in the preferred state,
 * and turns a left click or a key press into a call of the action. Whether there is an action
 * decides the cursor, the focus, the help and the handling of events. sizeHint and paintEvent use
 * the same measures, so a change to one must be made in the other.
 */
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal opzij = 8;
constexpr qreal bovenOnder = 3;
constexpr qreal tussen = 3;

} // namespace

Lesmomentbadge::Lesmomentbadge(QString tekst, Stand stand, std::optional<QString> hulp,
                               std::function<void()> actie, QWidget* ouder)
    : QWidget(ouder)
    , m_tekst(std::move(tekst))
    , m_stand(stand)
    , m_hulp(std::move(hulp))
    , m_actie(std::move(actie))
    , m_letter(Letters::caption()) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_tekst);
    if (m_actie) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        // The parameter of the same name has been moved from, so this-> picks the method. Its
        // result holds a value here, since it is empty only without an action.
        setToolTip(platteTip(*this->hulp()));
        setAccessibleDescription(*this->hulp());
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
}

std::optional<QString> Lesmomentbadge::hulp() const {
    if (!m_actie)
        return std::nullopt;
    return m_hulp.value_or(standaardhulp(m_stand));
}

QString Lesmomentbadge::standaardhulp(Stand stand) {
    switch (stand) {
    case Stand::uit:
        return u"Klik: kan"_s;
    case Stand::kan:
        return u"Kan — klik voor voorkeur"_s;
    case Stand::voorkeur:
        return u"Voorkeur — klik om weg te halen"_s;
    }
    return {};
}

Lesmomentbadge::Kleuren Lesmomentbadge::kleuren(Stand stand) {
    switch (stand) {
    case Stand::uit: {
        const QColor secundair = Palet::secundair();
        return {secundair, Qt::transparent, Vorm::metDekking(secundair, 0.35)};
    }
    case Stand::kan: {
        const QColor accent = Palet::accent();
        return {accent, Vorm::metDekking(accent, 0.12), Vorm::metDekking(accent, 0.45)};
    }
    case Stand::voorkeur: {
        const QColor roze = Palet::roze();
        return {roze, Vorm::metDekking(roze, 0.14), Vorm::metDekking(roze, 0.5)};
    }
    }
    return {};
}

qreal Lesmomentbadge::hartmaat() const {
    // The symbol at small scale: a little below the height of the capitals' line.
    return std::round(QFontMetricsF(m_letter).ascent() * 0.8);
}

QSize Lesmomentbadge::sizeHint() const {
    const QFontMetricsF maat(m_letter);
    qreal breedte = maat.horizontalAdvance(m_tekst);
    // A text 40 wide gives a capsule of 40 + 2 * 8 = 56; with an ascent of 12 the heart is
    // round(9.6) = 10, so the preferred state takes 56 + 10 + 3 = 69.
    if (m_stand == Stand::voorkeur)
        breedte += hartmaat() + (m_tekst.isEmpty() ? 0 : tussen);
    return {int(std::ceil(breedte + 2 * opzij)), int(std::ceil(maat.height() + 2 * bovenOnder))};
}

void Lesmomentbadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Kleuren k = kleuren(m_stand);
    Vorm::capsule(p, QRectF(rect()), k.vlak, hasFocus() ? Palet::systeemaccent() : k.rand,
                  hasFocus() ? 2 : 1);

    const QFontMetricsF maat(m_letter);
    // Centres the content in a badge wider than its hint: for a hint of 56 it starts at 8 when the
    // width is 56, and at 13 when it is 66.
    qreal x = (width() - (sizeHint().width() - 2 * opzij)) / 2;
    if (m_stand == Stand::voorkeur) {
        const qreal hart = hartmaat();
        Iconen::teken(p, QRectF(x, (height() - hart) / 2, hart, hart), u"heart.fill", k.inkt);
        x += hart + tussen;
    }
    p.setFont(m_letter);
    p.setPen(k.inkt);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, m_tekst);
}

void Lesmomentbadge::mousePressEvent(QMouseEvent* gebeurtenis) {
    // The base class leaves the event unaccepted, so that it goes on to the parent widget.
    if (!m_actie || gebeurtenis->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(gebeurtenis);
        return;
    }
    m_ingedrukt = true;
    gebeurtenis->accept();
}

void Lesmomentbadge::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (!m_actie || gebeurtenis->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(gebeurtenis);
        return;
    }
    // A press that is released outside the badge does nothing, so a click can still be called off
    // by moving away.
    const bool klikt = m_ingedrukt && rect().contains(gebeurtenis->position().toPoint());
    m_ingedrukt = false;
    gebeurtenis->accept();
    if (klikt)
        klik();
}

void Lesmomentbadge::keyPressEvent(QKeyEvent* gebeurtenis) {
    const int toets = gebeurtenis->key();
    if (m_actie && (toets == Qt::Key_Space || toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
        gebeurtenis->accept();
        klik();
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}

void Lesmomentbadge::klik() {
    // The lambda holds its own copy of the action, which thus outlives a badge deleted while it
    // runs. With this as context, a badge deleted before the timer fires drops the call.
    QTimer::singleShot(0, this, [actie = m_actie] { actie(); });
}
