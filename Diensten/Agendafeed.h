#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// Reads the appointments of a followed calendar's iCalendar text, as the server of the cloud would:
// the events of one school year, recurring ones expanded. A feed comes from outside, so anything it
// holds is checked and a text that is no calendar gives an error, never a crash; what it may cost is
// bounded (`Grenzen`), and what the bounds left out is told. It touches nothing shared: it may run on
// any thread.
class Agendafeed {
public:
    // One appointment as the feed has it. Whole days start at 00:00 in Brussels and end on their last
    // day (included), with no end when they last one day; a timed event without an end has none.
    struct Afspraak {
        QString uid;
        // The start the feed knows the appointment by: for a recurrence its original start, also
        // when the feed moved that one occurrence.
        QString beginsleutel;
        // An event with a UID and no rule, RDATE or separate occurrence: one appointment whatever its
        // date, known by its UID alone.
        bool eenmalig = false;
        QString titel;
        QString plaats;
        QDateTime begin;
        std::optional<QDateTime> einde;
        bool heleDag = false;

        bool operator==(const Afspraak&) const = default;
    };

    struct Uitkomst {
        QList<Afspraak> afspraken; // by start, then uid
        std::optional<QString> fout;
        // Appointments of the year the bounds left out. With `onvolledig` some recurrences were not
        // walked to their end, so more may be missing than `weggelaten` counts.
        qint64 weggelaten = 0;
        bool onvolledig = false;
        // Events that may fall in the year whose recurrence rule could not be read: only their first
        // date was taken.
        qint64 onleesbareRegels = 0;
        // Events left out because their start could not be read (one without a start has none).
        qint64 onleesbareBegins = 0;
        // Events of the year with a start or an end whose TZID names no zone at all: read in Brussels.
        qint64 onbekendeZones = 0;

        // Whether the feed's appointments of the year are all there: nothing left out, nothing that
        // may be missing.
        bool isHeel() const;
    };

    // The appointments one feed may give in a school year: a school's calendar has a few thousand.
    static constexpr qsizetype maximumAfspraken = 10000;
    // The most occurrences one recurring event gives in a school year.
    static constexpr int maximumHerhalingen = 1000;
    // Steps of all recurrence rules of one feed together; each rule starts at the school year where it
    // can, so a school's calendar takes a few thousand.
    static constexpr qint64 maximumStappen = 1000000;
    // By then the rules are walked, whatever libical does without a step to count.
    static constexpr std::chrono::milliseconds maximumLeestijd{10000};

    struct Grenzen {
        qsizetype afspraken = maximumAfspraken;
        qint64 stappen = maximumStappen;
        std::chrono::milliseconds leestijd = maximumLeestijd;
    };

    static inline const QString geenAgenda =
        QStringLiteral("De link geeft geen agenda: wat er staat is geen iCalendar-bestand.");

    // The appointments that fall, at least partly, in `jaar`. Events without a start are left out,
    // as are cancelled ones; alarms are not read. An event's dates are its start, its RDATEs and
    // those of all its RRULEs, less its EXDATEs and the occurrences it moved; a move with
    // RANGE=THISANDFUTURE moves every later one too. Of several copies of an event (one UID) the
    // newest counts; an occurrence moved for an older version counts while the newest still has it.
    // Times in a zone Qt knows, by any name of the tz database or its Windows name, are read by Qt's
    // rules of that zone; a TZID never names a file (`Feedzones`).
    static Uitkomst lees(const QByteArray& tekst, Schooljaar jaar);
    static Uitkomst lees(const QByteArray& tekst, Schooljaar jaar, const Grenzen& grenzen);

    // For the calendar's card: what was left out and how much is known of it, and the times read in
    // Brussels for want of a zone; nothing when the whole feed was taken over as it is.
    static std::optional<QString> weggelatentekst(const Uitkomst& uitkomst);
};
