#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <optional>

// A Gregorian calendar in one time zone with the week rules of one locale. The core computes every
// date (school years, birthdays, lesson dates) in `belgischeKalender()`, so that the results do not
// depend on the zone or locale of the computer it runs on.
class Kalender {
public:
    Kalender(QTimeZone tijdzone, QLocale locale);

    // The computer's own calendar: its current time zone, with the names and formats of nl_BE, as the
    // interface is Dutch whatever the computer's language.
    static Kalender vanHetSysteem();

    const QTimeZone& tijdzone() const { return m_tijdzone; }
    const QLocale& locale() const { return m_locale; }

    // The calendar day (year, month, day) on which the moment falls in this calendar.
    QDate dag(const QDateTime& moment) const;
    // 00:00 of the given day in this calendar's time zone.
    QDateTime beginVanDag(QDate dag) const;
    QDateTime beginVanDag(const QDateTime& moment) const;
    // The start of the day built from exactly these components, or nothing when they name no day.
    std::optional<QDateTime> datum(int jaar, int maand, int dag) const;
    // The moment the clock in this zone shows `tijd` on `dag`. An hour that repeats when summer time
    // ends gives its first occurrence; a time skipped when it starts gives the first moment after the
    // gap. Invalid for an invalid day or time.
    QDateTime tijdstip(QDate dag, QTime tijd) const;

    // The start of the day, in this calendar, that has the same year, month and day that the moment
    // has in the other calendar: carries a day picked in the computer's calendar into this one.
    QDateTime zelfdeDagUit(const QDateTime& moment, const Kalender& ander) const;

    // Week rules of Belgium: weeks start on Monday; week 1 is the first with at least four days.
    Qt::DayOfWeek eersteWeekdag() const { return Qt::Monday; }
    int minimaleDagenInEersteWeek() const { return 4; }
    // 1 (Monday) to 7 (Sunday).
    int weekdag(const QDateTime& moment) const;
    int weeknummer(const QDateTime& moment, int* weekjaar = nullptr) const;

    bool operator==(const Kalender& ander) const;

private:
    QTimeZone m_tijdzone;
    QLocale m_locale;
};

// The core's one calendar: Gregorian, "Europe/Brussels", "nl_BE". Made once, at first use; every
// caller gets its own copy, so nobody can change the shared one.
Kalender belgischeKalender();
