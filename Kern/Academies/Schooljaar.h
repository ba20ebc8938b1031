#pragma once

#include <QCborValue>
#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <compare>

class Kalender;
class Klok;

// One school year of the academies, from 1 September to 31 August, named by the year it starts in.
struct Schooljaar {
    qint64 startJaar = 0;

    // The start year of the school year that holds the moment in that calendar: the moment's year
    // from September on, the year before from January to August.
    static qint64 startJaarVoor(const QDateTime& moment, const Kalender& kalender);
    // The school year of the present moment in `belgischeKalender()`, worked out anew at each call.
    static Schooljaar vanVandaag(const Klok& klok);
    static Schooljaar vanVandaag();

    // "2024–2025" (en dash, no spaces): the school year's text form.
    QString label() const;
    // "2024-25".
    QString kortLabel() const;
    // 00:00 in Brussels on 1 September of the start year.
    QDateTime eersteDag() const;
    // 00:00 in Brussels on 31 August of the next year: the start of the last day, not its end.
    QDateTime laatsteDag() const;

    // Stored as a bare integer, the start year.
    QCborValue naarWaarde() const { return QCborValue(startJaar); }
    // Throws Leesfout when the value is not an integer (a text "2024" included).
    static Schooljaar uitWaarde(const QCborValue& waarde);

    auto operator<=>(const Schooljaar&) const = default;
};

inline size_t qHash(const Schooljaar& jaar, size_t seed = 0) {
    return qHash(jaar.startJaar, seed);
}
