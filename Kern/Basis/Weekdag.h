#pragma once

#include <QCborValue>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Kalender;

// The days of the week, Monday first; the number is the stored form. Compared and sorted in this
// order, so a week sorts Monday to Sunday.
enum class Weekdag { maandag = 1, dinsdag, woensdag, donderdag, vrijdag, zaterdag, zondag };

namespace Weekdagen {

// The seven days, Monday first.
QList<Weekdag> alle();
// "maandag" … "zondag".
QString naam(Weekdag dag);
// The first two letters of the name: "ma", "di", "wo", "do", "vr", "za", "zo".
QString afkorting(Weekdag dag);
int nummer(Weekdag dag);
// 1 to 7; any other number gives nothing.
std::optional<Weekdag> uitNummer(qint64 nummer);
// The day of the week of the moment in that calendar.
Weekdag vanDatum(const QDateTime& moment, const Kalender& kalender);

// Stored as its number.
QCborValue naarWaarde(Weekdag dag);
// Never fails: an integer 1 to 7 (a whole-numbered float counts) gives that day; a text equal,
// ignoring case, to a day's name gives that day; every other value gives maandag.
Weekdag uitWaarde(const QCborValue& waarde);

} // namespace Weekdagen
