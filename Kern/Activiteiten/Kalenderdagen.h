#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

// The day arithmetic the week and month calendars share. Grids and steps are computed in the
// teacher's calendar (`week`: Monday first, at least four days in week 1); which days an activity
// covers is always judged in `belgischeKalender()`.
namespace Kalenderdagen {

// Monday 00:00 of the week that holds the moment.
QDateTime beginVanDeWeek(const QDateTime& moment, const Kalender& week = Kalender::vanHetSysteem());
// The same clock time n days later (n may be negative); nothing when no such moment exists.
std::optional<QDateTime> verschuifDagen(int n, const QDateTime& moment,
                                        const Kalender& week = Kalender::vanHetSysteem());
// The same weekday and clock time n weeks later.
std::optional<QDateTime> verschuifWeken(int n, const QDateTime& moment,
                                        const Kalender& week = Kalender::vanHetSysteem());
// n months later, the day of the month kept where the month has it, else its last day.
std::optional<QDateTime> verschuifMaanden(int n, const QDateTime& moment,
                                          const Kalender& week = Kalender::vanHetSysteem());

// Day-filling ones first, then by start moment, then by shown title (digit runs by value).
bool kalendervolgorde(const Activiteit& a, const Activiteit& b);
// The activities that cover the moment's day of the teacher's calendar, stably in calendar order.
// The day is carried into Brussels as the same date, so a computer in another zone agrees.
QList<Activiteit> activiteitenVanDag(const QDateTime& dag, const QList<Activiteit>& activiteiten,
                                     const Kalender& week = Kalender::vanHetSysteem());
// Seven short weekday names, Monday first whatever the locale's own first day.
QStringList weekdagkoppen(const Kalender& week = Kalender::vanHetSysteem());

// The Monday-to-Sunday weeks that overlap the moment's month, each as the starts of its seven days:
// four to six rows.
QList<QList<QDateTime>> maandraster(const QDateTime& anker, const Kalender& week = Kalender::vanHetSysteem());
// The seven day starts of the moment's week.
QList<QDateTime> weekdagen(const QDateTime& anker, const Kalender& week = Kalender::vanHetSysteem());

// Every word starting with a capital: "september 2026" → "September 2026".
QString metHoofdletters(const QString& tekst);

} // namespace Kalenderdagen
