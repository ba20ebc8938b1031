/*
 * Computes week and month grids and picks and orders the activities of a day. Weeks start from
 * `beginVanDeWeek`, and the grids step onward with `verschuifDagen`, so both follow the same time
 * zone.
 */
#include "Kern/Activiteiten/Kalenderdagen.h"

#include "Kern/Basis/Naamvolgorde.h"

#include <algorithm>

namespace Kalenderdagen {

namespace {

std::optional<QDateTime> geldig(const QDateTime& moment) {
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

// True for an activity marked as whole-day or one whose last day comes after its first.
bool vultDeDag(const Activiteit& activiteit, const Kalender& brussel) {
    return activiteit.heleDag || activiteit.laatsteDag(brussel) > brussel.beginVanDag(activiteit.datum);
}

} // namespace

QDateTime beginVanDeWeek(const QDateTime& moment, const Kalender& week) {
    const QDate dag = week.dag(moment);
    if (!dag.isValid())
        return week.beginVanDag(moment);
    // Monday is day 1, so a Thursday (4) moves by 1 - 4 = -3 days.
    return week.beginVanDag(dag.addDays(1 - dag.dayOfWeek()));
}

std::optional<QDateTime> verschuifDagen(int n, const QDateTime& moment, const Kalender& week) {
    // Converts to the calendar's zone first, so that the clock time is kept there across a clock
    // change, when a day lasts 23 or 25 hours.
    return geldig(moment.toTimeZone(week.tijdzone()).addDays(n));
}

std::optional<QDateTime> verschuifWeken(int n, const QDateTime& moment, const Kalender& week) {
    return verschuifDagen(7 * n, moment, week);
}

std::optional<QDateTime> verschuifMaanden(int n, const QDateTime& moment, const Kalender& week) {
    // 31 January plus one month gives 28 or 29 February.
    return geldig(moment.toTimeZone(week.tijdzone()).addMonths(n));
}

bool kalendervolgorde(const Activiteit& a, const Activiteit& b) {
    const Kalender brussel = belgischeKalender();
    const bool vultA = vultDeDag(a, brussel);
    const bool vultB = vultDeDag(b, brussel);
    if (vultA != vultB)
        return vultA;
    if (a.datum != b.datum)
        return a.datum < b.datum;
    return Naamvolgorde::vergelijk(a.weergavetitel(), b.weergavetitel()) < 0;
}

QList<Activiteit> activiteitenVanDag(const QDateTime& dag, const QList<Activiteit>& activiteiten,
                                     const Kalender& week) {
    // Passes on the date and not the moment: midnight in another zone could fall on a neighbouring
    // day in Brussels.
    const QDateTime begin = belgischeKalender().beginVanDag(week.dag(dag));
    QList<Activiteit> uit;
    std::copy_if(activiteiten.cbegin(), activiteiten.cend(), std::back_inserter(uit),
                 [&](const Activiteit& activiteit) { return activiteit.valtOp(begin); });
    std::stable_sort(uit.begin(), uit.end(), kalendervolgorde);
    return uit;
}

QStringList weekdagkoppen(const Kalender& week) {
    QStringList namen;
    for (int dag = Qt::Monday; dag <= Qt::Sunday; ++dag)
        namen.append(week.locale().standaloneDayName(dag, QLocale::ShortFormat));
    return namen;
}

QList<QDateTime> weekdagen(const QDateTime& anker, const Kalender& week) {
    const QDateTime begin = beginVanDeWeek(anker, week);
    QList<QDateTime> dagen;
    for (int i = 0; i < 7; ++i)
        if (const std::optional<QDateTime> dag = verschuifDagen(i, begin, week))
            dagen.append(*dag);
    return dagen;
}

QList<QList<QDateTime>> maandraster(const QDateTime& anker, const Kalender& week) {
    const QDate dag = week.dag(anker);
    QList<QList<QDateTime>> rijen;
    if (!dag.isValid())
        return rijen;
    const QDate eerste(dag.year(), dag.month(), 1);
    const QDateTime einde = week.beginVanDag(eerste.addMonths(1));
    std::optional<QDateTime> rijbegin = beginVanDeWeek(week.beginVanDag(eerste), week);
    // A month of 31 days that starts on a Sunday has 6 days before it, and 37 cells need six rows.
    // A 28-day February starting on a Monday needs four.
    while (rijbegin && *rijbegin < einde && rijen.size() < 6) {
        rijen.append(weekdagen(*rijbegin, week));
        rijbegin = verschuifDagen(7, *rijbegin, week);
    }
    return rijen;
}

QString metHoofdletters(const QString& tekst) {
    QString uit = tekst;
    bool begin = true;
    for (QChar& c : uit) {
        if (begin && c.isLetter())
            c = c.toUpper();
        // Only white space opens a new word, so a letter after a hyphen or a digit stays as it is.
        begin = c.isSpace();
    }
    return uit;
}

} // namespace Kalenderdagen
