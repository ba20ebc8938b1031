#include "Diensten/Herhalingsloper.h"

#include <algorithm>

namespace {

constexpr qint64 dag = 86400;
// Past this the walk's end is no nearer than the window's: four centuries.
constexpr qint64 verstePeriode = 400 * 366 * dag;

// Seconds of the clock the time is written in, from a fixed day.
qint64 klokseconden(const icaltimetype& t) {
    return QDate(t.year, t.month, t.day).toJulianDay() * dag + t.hour * 3600 + t.minute * 60 + t.second;
}

// The seconds libical counts hours, minutes and seconds in: those that pass, for a time in UTC or in a
// zone (over a change of the clocks too); those of its clock, for a time without a zone.
qint64 loopseconden(const icaltimetype& t) {
    return t.zone ? qint64(icaltime_as_timet_with_zone(t, t.zone)) : klokseconden(t);
}

qint64 eenheid(icalrecurrencetype_frequency frequentie) {
    switch (frequentie) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    default:
        return 0;
    }
}

void verzet(icaltimetype& t, qint64 seconden) {
    icaltime_adjust(&t, int(seconden / dag), 0, 0, int(seconden % dag));
}

icaltimetype uitVelden(const QDateTime& moment) {
    icaltimetype t = icaltime_null_time();
    t.year = moment.date().year();
    t.month = moment.date().month();
    t.day = moment.date().day();
    t.hour = moment.time().hour();
    t.minute = moment.time().minute();
    t.second = moment.time().second();
    return t;
}

// A moment as a time written the way the event's start is: a day, UTC, in the start's zone or, for a
// start without a zone, on the clock of `reserve`.
icaltimetype inKaderVan(const QDateTime& moment, const icaltimetype& start, const QTimeZone& reserve) {
    if (start.is_date) {
        icaltimetype t = uitVelden(moment.toTimeZone(reserve));
        t.hour = t.minute = t.second = 0;
        t.is_date = 1;
        return t;
    }
    if (!icaltime_is_utc(start) && !start.zone)
        return uitVelden(moment.toTimeZone(reserve));
    icaltimetype t = uitVelden(moment.toUTC());
    t.zone = icaltimezone_get_utc_timezone();
    if (icaltime_is_utc(start))
        return t;
    return icaltime_convert_to_zone(t, const_cast<icaltimezone*>(start.zone));
}

} // namespace

Herhalingsloper::Herhalingsloper(icalrecurrencetype regel, const icaltimetype& start, const QDateTime& vanaf,
                                 const QDateTime& tot, const QTimeZone& reserve, Leesbudget& budget)
    : m_budget(budget) {
    // A day is read on one clock here and on another by the reader: a day's margin on both sides.
    const icaltimetype van = inKaderVan(start.is_date ? vanaf.addDays(-1) : vanaf, start, reserve);
    icaltimetype einde = inKaderVan(start.is_date ? tot.addDays(1) : tot, start, reserve);
    m_eerste = klokseconden(van) - dag;
    m_periode = eenheid(regel.freq) * std::max<qint64>(1, regel.interval);
    m_telling = regel.count;

    icaltimetype begin = start;
    if (m_periode > 0 && regel.count == 0) {
        // libical's own jump keeps the rhythm of an interval of hours, minutes or seconds only within a
        // day: the start moves by whole periods instead, to one period before the window.
        const qint64 perioden = (loopseconden(van) - loopseconden(start)) / m_periode - 1;
        if (perioden > 0 && start.zone) {
            icaltimetype utc = icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone());
            verzet(utc, perioden * m_periode);
            begin = icaltime_convert_to_zone(utc, const_cast<icaltimezone*>(start.zone));
        } else if (perioden > 0) {
            verzet(begin, perioden * m_periode);
        }
    }
    if (m_periode > 0) {
        // No call may pass more periods than the budget still holds.
        icaltimetype grens = begin;
        verzet(grens, std::min(std::max<qint64>(budget.stappen, 1) * m_periode, verstePeriode));
        if (icaltime_compare(grens, einde) < 0) {
            einde = grens;
            m_eindeIsBudget = true;
        }
    }
    if (icaltime_is_null_time(regel.until) || icaltime_compare(einde, regel.until) < 0)
        regel.until = einde;
    else
        m_eindeIsBudget = false;

    m_stapper = icalrecur_iterator_new(regel, begin);
    if (m_stapper && m_periode == 0 && regel.count == 0 && icaltime_compare(van, start) > 0 &&
        !icalrecur_iterator_set_start(m_stapper, van)) {
        // Where it cannot jump, the walk starts at the start.
        icalrecur_iterator_free(m_stapper);
        m_stapper = icalrecur_iterator_new(regel, begin);
    }
    m_vorige = klokseconden(begin);
}

Herhalingsloper::~Herhalingsloper() {
    if (m_stapper)
        icalrecur_iterator_free(m_stapper);
}

std::optional<icaltimetype> Herhalingsloper::volgende() {
    while (m_stapper && !m_klaar) {
        if (m_budget.isOp()) {
            m_afgebroken = true;
            m_klaar = true;
            break;
        }
        const icaltimetype t = icalrecur_iterator_next(m_stapper);
        if (icaltime_is_null_time(t)) {
            // The walk ended at the budget's end unless the rule ended first, by its COUNT.
            m_afgebroken = m_eindeIsBudget && !(m_telling > 0 && m_gegeven >= m_telling);
            m_klaar = true;
            break;
        }
        ++m_gegeven;
        const qint64 seconden = klokseconden(t);
        m_budget.stappen -= m_periode > 0 ? std::max<qint64>(1, (seconden - m_vorige) / m_periode) : 1;
        m_vorige = seconden;
        if (seconden >= m_eerste)
            return t;
    }
    return std::nullopt;
}
