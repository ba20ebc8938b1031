/*
 * Lays out and draws a row of selectable segments, and a separate star switch. segmentvakken() is
 * the one source of the geometry: painting, clicks and the highlight all use its rectangles, which
 * stand in the order of the choices. The highlight's place is kept apart from the selection,
 * because it is still under way when the selection has already changed. In both widgets a click
 * goes through the setter and then emits, while a call of the setter from code emits nothing.
 */
#include "Tarsendo/Onderdelen/Pilsegmenten.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

Pilsegmenten::Pilsegmenten(QVariant selectie, QList<Keuze> keuzes, bool volleBreedte, QWidget* ouder)
    : QWidget(ouder)
    , m_selectie(std::move(selectie))
    , m_keuzes(std::move(keuzes))
    , m_volleBreedte(volleBreedte)
    , m_animatie(new QVariantAnimation(this)) {
    setSizePolicy(volleBreedte ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A short, well-damped glide in place of a spring.
    m_animatie->setDuration(200);
    m_animatie->setEasingCurve(QEasingCurve::OutCubic);
    // Each step of the animation only moves the highlight; the selection was set before it
    // started.
    connect(m_animatie, &QVariantAnimation::valueChanged, this, [this](const QVariant& w) {
        m_glijder = w.toRectF();
        update();
    });
}

QStringList Pilsegmenten::namen() const {
    QStringList uit;
    for (const auto& keuze : m_keuzes)
        uit << keuze.naam;
    return uit;
}

// The first match wins, so choices with equal values would all highlight the first of them.
int Pilsegmenten::gekozenIndex() const {
    for (int i = 0; i < m_keuzes.size(); ++i)
        if (m_keuzes[i].waarde == m_selectie)
            return i;
    return -1;
}

namespace {

// The room around a label in its segment, and the least that is left of it where the row is short.
constexpr qreal ruimteRond = 28;
constexpr qreal minsteRuimte = 12;

} // namespace

QList<QRectF> Pilsegmenten::segmentvakken() const {
    QList<QRectF> vakken;
    // Measured in the heavier font of the chosen label, so that segments keep their width when the
    // selection moves.
    const QFontMetricsF maten(Letters::callout(QFont::DemiBold));
    const qreal hoogte = maten.height() + 10;
    if (m_volleBreedte && !m_keuzes.isEmpty()) {
        // Takes off 3 at both ends and 2 between neighbours. Three segments in a width of 300
        // share 290, about 96.7 each, which holds while no text is wider than about 68.7.
        const qreal beschikbaar = width() - 6 - 2 * (m_keuzes.size() - 1);
        const qreal gelijk = beschikbaar / qreal(m_keuzes.size());
        QList<qreal> tekst;
        qreal samen = 0;
        bool pastGelijk = true;
        for (const auto& keuze : m_keuzes) {
            tekst << maten.horizontalAdvance(keuze.naam);
            samen += tekst.last();
            pastGelijk = pastGelijk && tekst.last() + ruimteRond <= gelijk;
        }
        // Equal segments while every label has its room; short of that, each label keeps its own
        // width and the room around them is shared.
        const qreal rond = (beschikbaar - samen) / qreal(m_keuzes.size());
        qreal x = 3;
        for (const qreal breedte : std::as_const(tekst)) {
            // Texts of 100, 50 and 50 in those 290 leave 30 around each, so the segments become
            // 130, 80 and 80. When the texts alone need more than there is, `rond` is negative,
            // and the lower limit keeps a short label from getting a negative width.
            const qreal vak = pastGelijk ? gelijk : std::max<qreal>(0, breedte + rond);
            vakken << QRectF(x, 3, vak, hoogte);
            x += vak + 2;
        }
        return vakken;
    }
    qreal x = 3;
    for (const auto& keuze : m_keuzes) {
        const qreal breedte = maten.horizontalAdvance(keuze.naam) + 28;
        vakken << QRectF(x, 3, breedte, hoogte);
        x += breedte + 2;
    }
    return vakken;
}

QSize Pilsegmenten::breedteVoor(qreal rond) const {
    const QFontMetricsF maten(Letters::callout(QFont::DemiBold));
    qreal breedte = 6;
    for (const auto& keuze : m_keuzes)
        breedte += maten.horizontalAdvance(keuze.naam) + rond;
    // The limit at 0 keeps an empty row from losing width for a gap it doesn't have.
    breedte += 2 * qMax<qsizetype>(0, m_keuzes.size() - 1);
    // The height is that of a segment, text plus 10, with 3 above and below. toSize() may round
    // the width down, so one point is added to keep the labels whole.
    return QSizeF(breedte, maten.height() + 16).toSize() + QSize(1, 0);
}

QSize Pilsegmenten::sizeHint() const {
    return breedteVoor(ruimteRond);
}

QSize Pilsegmenten::minimumSizeHint() const {
    // A row as wide as its column may get narrower, never so narrow that a label is cut.
    return breedteVoor(m_volleBreedte ? minsteRuimte : ruimteRond);
}

void Pilsegmenten::zetSelectie(const QVariant& selectie) {
    // The place where the highlight is drawn now, possibly halfway a slide, so that a new choice
    // continues from there without a jump.
    const QRectF van = m_glijder;
    m_selectie = selectie;
    const int i = gekozenIndex();
    const auto vakken = segmentvakken();
    if (i < 0) {
        // Stopped first, or the next step of a running slide would bring the highlight back.
        m_animatie->stop();
        m_glijder = {};
    } else if (van.isNull() || !isVisible()) {
        // With no earlier place to come from, or nobody to see it, the highlight is put down
        // without a slide.
        m_glijder = vakken[i];
    } else {
        m_animatie->stop();
        m_animatie->setStartValue(van);
        m_animatie->setEndValue(vakken[i]);
        m_animatie->start();
    }
    update();
}

// Every segment may have moved, so the highlight is placed anew at once. This also gives it its
// first place, since the constructor leaves it empty.
void Pilsegmenten::resizeEvent(QResizeEvent*) {
    const int i = gekozenIndex();
    m_glijder = i < 0 ? QRectF() : segmentvakken()[i];
}

void Pilsegmenten::mouseReleaseEvent(QMouseEvent* muis) {
    // A release in a gap between segments or in the edge around them matches nothing and changes
    // nothing.
    const auto vakken = segmentvakken();
    for (int i = 0; i < vakken.size(); ++i)
        if (vakken[i].contains(muis->position())) {
            // Set before the signal, so that a listener asking selectie() gets the new value.
            // Clicking the segment already chosen emits as well.
            zetSelectie(m_keuzes[i].waarde);
            emit selectieGekozen(m_keuzes[i].waarde);
        }
}

void Pilsegmenten::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    Vorm::capsule(schilder, rect(), Palet::kaartvlak(), Palet::randlijn());
    if (!m_glijder.isNull())
        Vorm::capsule(schilder, m_glijder, Palet::gekozenvlak(), {});
    const auto vakken = segmentvakken();
    const int gekozen = gekozenIndex();
    for (int i = 0; i < vakken.size(); ++i) {
        const bool dit = i == gekozen;
        // The font must be set before the name is shortened below, because the painter's metrics
        // follow its current font.
        schilder.setFont(Letters::callout(dit ? QFont::DemiBold : QFont::Normal));
        schilder.setPen(dit ? Palet::primair() : Palet::secundair());
        // Squeezed below its least width after all, a label ends in "…" rather than being cut.
        const QString naam = schilder.fontMetrics().elidedText(m_keuzes[i].naam, Qt::ElideRight,
                                                               qFloor(vakken[i].width()) - 4);
        schilder.drawText(vakken[i], Qt::AlignCenter | Qt::TextSingleLine, naam);
    }
}

Sterpil::Sterpil(bool aan, QWidget* ouder) : QWidget(ouder), m_aan(aan) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Called for the tooltip and accessible name that belong to the starting state.
    zetAan(aan);
}

void Sterpil::zetAan(bool aan) {
    m_aan = aan;
    // The text tells what a click will do, not what is shown now: while on, it offers to show
    // everything again.
    const QString uitleg = aan ? u"Toon ze allemaal weer"_s : u"Alleen je favorieten"_s;
    setToolTip(platteTip(uitleg));
    setAccessibleName(uitleg);
    update();
}

void Sterpil::mouseReleaseEvent(QMouseEvent* muis) {
    // Letting go outside the pill after pressing it leaves the switch as it was.
    if (!rect().contains(muis->position().toPoint()))
        return;
    zetAan(!m_aan);
    emit aanGewijzigd(m_aan);
}

void Sterpil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QColor geel = Palet::geel();
    Vorm::capsule(schilder, rect(), m_aan ? Vorm::metDekking(geel, 0.16) : Palet::kaartvlak(),
                  m_aan ? Vorm::metDekking(geel, 0.6) : Palet::randlijn());
    const qreal s = 13;
    Iconen::teken(schilder, QRectF((width() - s) / 2, (height() - s) / 2, s, s),
                  m_aan ? u"star.fill" : u"star", m_aan ? geel : Palet::secundair());
}
