#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Reads the appointments of a followed calendar's iCalendar text, as the server of the cloud would:
// the events of one school year, recurring ones expanded. A feed comes from outside, so anything it
// holds is checked and a text that is no calendar gives an error, never a crash.
class Agendafeed {
public:
    // One appointment as the feed has it. Whole days start at 00:00 in Brussels and end on their last
    // day (included), with no end when they last one day; a timed event without an end has none.
    struct Afspraak {
        QString uid;
        // The start the feed knows the appointment by: for a recurrence its original start, also
        // when the feed moved that one occurrence.
        QString beginsleutel;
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
    };

    static inline const QString geenAgenda =
        QStringLiteral("De link geeft geen agenda: wat er staat is geen iCalendar-bestand.");

    // The appointments that fall, at least partly, in `jaar`. Events without a start are left out,
    // as are cancelled ones; alarms are not read.
    static Uitkomst lees(const QByteArray& tekst, Schooljaar jaar);

    // The most occurrences one recurring event gives in a school year.
    static constexpr int maximumHerhalingen = 1000;
};
