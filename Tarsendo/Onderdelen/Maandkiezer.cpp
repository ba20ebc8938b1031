/*
 * Shows one month as a grid of days, seven to a row from Monday, and lets the user pick a day or
 * leaf through the months. The chosen date and the month in view are kept apart: the arrows move
 * only the view, while a click on a day sets the date and emits gekozen. Drawing and clicking both
 * take the cells from Maandrooster::cellen and their places from celvak and pijlvak, so what is
 * drawn and what reacts stay aligned.
 */
#include "Tarsendo/Onderdelen/Maandkiezer.h"

#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal binnenrand = 14, cel = 32, tussen = 4, kopHoogte = 22, dagkopHoogte = 20;

} // namespace

namespace Maandrooster {

QList<std::optional<QDateTime>> cellen(const QDateTime& maand) {
    const Kalender kalender = belgischeKalender();
    const QDate dag = kalender.dag(maand);
    const QDate eerste(dag.year(), dag.month(), 1);
    QList<std::optional<QDateTime>> uitkomst;
    // A month starting on a Wednesday, day 3, gets two empty cells; with 31 days the list then
    // holds 33.
    for (int i = 1; i < eerste.dayOfWeek(); ++i) // Monday is 1: no empty cells before a Monday
        uitkomst.append(std::nullopt);
    // The calendar gives the start of each day, as days on which the clock changes do not last 24
    // hours.
    for (int i = 0; i < eerste.daysInMonth(); ++i)
        uitkomst.append(kalender.beginVanDag(eerste.addDays(i)));
    return uitkomst;
}

QString titel(const QDateTime& maand) {
    const Kalender kalender = belgischeKalender();
    const QDate dag = kalender.dag(maand);
    QStringList woorden =
        (kalender.locale().standaloneMonthName(dag.month()) + u' ' + QString::number(dag.year()))
            .split(u' ', Qt::SkipEmptyParts);
    for (auto& woord : woorden)
        woord = woord.left(1).toUpper() + woord.mid(1);
    return woorden.join(u' ');
}

QDateTime verzet(const QDateTime& maand, int stappen) {
    const Kalender kalender = belgischeKalender();
    // addMonths falls back to the last day of a shorter month: 31 January plus one gives 28 or 29
    // February, still the right month to show.
    const QDate dag = kalender.dag(maand).addMonths(stappen);
    if (!dag.isValid())
        return maand;
    return kalender.beginVanDag(dag);
}

bool zelfdeDag(const QDateTime& a, const QDateTime& b) {
    const Kalender kalender = belgischeKalender();
    return kalender.dag(a) == kalender.dag(b);
}

} // namespace Maandrooster

Maandkiezer::Maandkiezer(QDateTime datum, const Klok& klok, QWidget* ouder)
    : QWidget(ouder), m_datum(std::move(datum)), m_maand(m_datum), m_klok(klok) {
    setFixedSize(sizeHint());
}

QSize Maandkiezer::sizeHint() const {
    // Six rows are reserved for any month, as six empty cells and 31 days make 37, more than five
    // rows hold: 14 + 22 + 10 + 20 + 6 * 36 + 14 = 296.
    const qreal hoogte = binnenrand + kopHoogte + 10 + dagkopHoogte + 6 * (cel + tussen) + binnenrand;
    return QSizeF(270, hoogte).toSize();
}

void Maandkiezer::zetDatum(const QDateTime& datum) {
    m_datum = datum;
    update();
}

void Maandkiezer::showEvent(QShowEvent*) {
    // Leafing does not last: when shown again the picker opens at the month of the chosen date,
    // also one set by zetDatum meanwhile.
    m_maand = m_datum;
}

void Maandkiezer::vorigeMaand() {
    m_maand = Maandrooster::verzet(m_maand, -1);
    update();
}

void Maandkiezer::volgendeMaand() {
    m_maand = Maandrooster::verzet(m_maand, 1);
    update();
}

void Maandkiezer::kiesCel(qsizetype index) {
    const auto cellen = Maandrooster::cellen(m_maand);
    if (index < 0 || index >= cellen.size() || !cellen[index])
        return;
    // The date becomes the start of the day picked; the time it had before is lost.
    m_datum = *cellen[index];
    update();
    emit gekozen(m_datum);
}

QRectF Maandkiezer::celvak(qsizetype index) const {
    const qreal breedte = 7 * cel + 6 * tussen;
    const qreal links = (width() - breedte) / 2;
    // In a width of 270 the grid of 248 starts at 11 and its first row at 70, so index 9, row 1
    // and column 2, lies at 83, 106.
    const qreal boven = binnenrand + kopHoogte + 10 + dagkopHoogte + tussen;
    const int rij = int(index / 7), kolom = int(index % 7);
    return QRectF(links + kolom * (cel + tussen), boven + rij * (cel + tussen), cel, cel);
}

QRectF Maandkiezer::pijlvak(bool volgende) const {
    // At a width of 270 the next arrow starts at 230 and the previous one at 196, which leaves 8
    // between them.
    const qreal x = width() - binnenrand - (volgende ? 26 : 2 * 26 + 8);
    return QRectF(x, binnenrand, 26, 22);
}

void Maandkiezer::mouseReleaseEvent(QMouseEvent* muis) {
    const QPointF punt = muis->position();
    if (pijlvak(false).contains(punt))
        return vorigeMaand();
    if (pijlvak(true).contains(punt))
        return volgendeMaand();
    const auto cellen = Maandrooster::cellen(m_maand);
    for (qsizetype i = 0; i < cellen.size(); ++i) {
        const QRectF vak = celvak(i);
        // The clickable area is the circle of the day.
        if (cellen[i] && QLineF(vak.center(), punt).length() <= cel / 2)
            return kiesCel(i);
    }
}

void Maandkiezer::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setFont(Letters::stijl(Letters::Stijl::headline));
    schilder.setPen(Palet::primair());
    schilder.drawText(QRectF(binnenrand, binnenrand, width() - 2 * binnenrand, kopHoogte),
                      Qt::AlignLeft | Qt::AlignVCenter, Maandrooster::titel(m_maand));
    for (bool volgende : {false, true}) {
        const QRectF vak = pijlvak(volgende);
        Iconen::teken(schilder, QRectF(vak.center() - QPointF(5, 5), QSizeF(10, 10)),
                      volgende ? u"chevron.right" : u"chevron.left", Palet::secundair());
    }
    const QStringList dagen{u"ma"_s, u"di"_s, u"wo"_s, u"do"_s, u"vr"_s, u"za"_s, u"zo"_s};
    schilder.setFont(Letters::caption());
    schilder.setPen(Palet::secundair());
    for (int i = 0; i < 7; ++i) {
        const QRectF vak = celvak(i).translated(0, -(dagkopHoogte + tussen));
        schilder.drawText(QRectF(vak.left(), vak.top() + cel - dagkopHoogte, cel, dagkopHoogte),
                          Qt::AlignCenter, dagen[i]);
    }
    const auto cellen = Maandrooster::cellen(m_maand);
    const Kalender kalender = belgischeKalender();
    // Read once, so that the cells are all compared with the same moment.
    const QDateTime nu = m_klok.nu();
    for (qsizetype i = 0; i < cellen.size(); ++i) {
        if (!cellen[i])
            continue;
        const QRectF vak = celvak(i);
        const bool gekozen = Maandrooster::zelfdeDag(*cellen[i], m_datum);
        const bool vandaag = Maandrooster::zelfdeDag(*cellen[i], nu);
        if (gekozen) {
            schilder.setPen(Qt::NoPen);
            schilder.setBrush(Palet::accent());
            schilder.drawEllipse(vak);
        }
        schilder.setFont(Letters::callout(gekozen || vandaag ? QFont::DemiBold : QFont::Normal));
        // The chosen day wins over today, since accent text would vanish on the accent circle.
        schilder.setPen(gekozen ? QColor(Qt::white) : vandaag ? Palet::accent() : Palet::primair());
        schilder.drawText(vak, Qt::AlignCenter, QString::number(kalender.dag(*cellen[i]).day()));
    }
}
