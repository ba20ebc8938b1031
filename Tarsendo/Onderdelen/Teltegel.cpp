/*
 * Sizes and paints a button with a count, a title and a subtitle under each other. `sizeHint` adds
 * up the same fonts and gaps that `paintEvent` walks through, so a change to one needs the same
 * change in the other. Whether the tile is chosen is set from outside through `zetGekozen`; a
 * click does not change it here.
 */
#include "Tarsendo/Onderdelen/Teltegel.h"

#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal opzij = 10;
constexpr qreal bovenOnder = 8;
constexpr qreal tussen = 1;
constexpr int kleinsteBreedte = 116;

QFont getalletters() {
    QFont f = Letters::vasteBreedte(Letters::Stijl::title2);
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont ondertitelletters() {
    QFont f = Letters::vasteBreedte(Letters::Stijl::caption2);
    f.setWeight(QFont::Medium);
    return f;
}

} // namespace

Teltegel::Teltegel(const QColor& kleur, QWidget* ouder)
    : QAbstractButton(ouder), m_kleur(kleur), m_focusring(new Focusring(*this)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Teltegel::zet(qsizetype aantal, const QString& titel, const QString& ondertitel) {
    m_aantal = aantal;
    m_titel = titel;
    m_ondertitel = ondertitel;
    // The button's text is not painted; it forms the start of the accessible name. The values 3,
    // "Rijen" and "nieuw" give "3 Rijen, nieuw".
    setText(QString::number(aantal) + u' ' + titel);
    setAccessibleName(text() + u", "_s + ondertitel);
    update();
}

void Teltegel::zetGekozen(bool gekozen) {
    if (m_gekozen == gekozen)
        return;
    m_gekozen = gekozen;
    update();
}

QSize Teltegel::sizeHint() const {
    // Three lines have two gaps and two margins: 18 points on top of the font heights, rounded up
    // so that the last line keeps its room.
    const qreal hoogte = QFontMetricsF(getalletters()).height() +
                         QFontMetricsF(Letters::caption(QFont::Medium)).height() +
                         QFontMetricsF(ondertitelletters()).height() + 2 * tussen + 2 * bovenOnder;
    return {kleinsteBreedte, int(std::ceil(hoogte))};
}

QSize Teltegel::minimumSizeHint() const {
    return sizeHint();
}

void Teltegel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setOpacity(isEnabled() ? 1.0 : 0.5);
    const QRectF vak = QRectF(rect());
    Vorm::afgerond(schilder, vak, 8, Vorm::metDekking(m_kleur, 0.12), m_gekozen ? m_kleur : QColor(), 2);

    const qreal breedte = vak.width() - 2 * opzij;
    qreal y = bovenOnder;
    // `y` is captured by reference and moves down after each line, so the order of the calls is
    // the order on the tile.
    const auto regel = [&](const QFont& letters, const QColor& kleur, const QString& tekst) {
        const QFontMetricsF maat(letters);
        schilder.setFont(letters);
        schilder.setPen(kleur);
        schilder.drawText(QRectF(opzij, y, breedte, maat.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          maat.elidedText(tekst, Qt::ElideRight, breedte));
        y += maat.height() + tussen;
    };
    regel(getalletters(), Palet::primair(), QString::number(m_aantal));
    regel(Letters::caption(QFont::Medium), Palet::primair(), m_titel);
    // One line: the subtitle shrinks to 80 % of its size before it is cut.
    QFont onder = ondertitelletters();
    // A font has its size in pixels or in points, and the other one reads as -1; the unit in use
    // is read here and written back below.
    const qreal grootte = onder.pixelSize() > 0 ? onder.pixelSize() : onder.pointSizeF();
    const qreal nodig = QFontMetricsF(onder).horizontalAdvance(m_ondertitel);
    if (nodig > breedte && nodig > 0) {
        // With 96 points of room, a subtitle of 110 shrinks to about 87 %; one of 150 would need
        // 64 %, stops at 80 % and is then cut by `regel`.
        const qreal kleiner = std::max(grootte * 0.8, grootte * breedte / nodig);
        if (onder.pixelSize() > 0)
            onder.setPixelSize(std::max(1, int(std::floor(kleiner))));
        else
            onder.setPointSizeF(kleiner);
    }
    regel(onder, Vorm::metDekking(m_kleur, 0.75), m_ondertitel);
    m_focusring->teken(schilder, vak, 8);
}
