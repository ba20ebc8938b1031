#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <libical/ical.h>

#include <optional>

// A time of a calendar feed as a day or a moment, read as other calendar programs read it: a zone Qt
// knows by Qt's rules, any other by the feed's VTIMEZONE, a time without either in Brussels.
struct Feedtijd {
    bool isDag = false;
    QDate dag;
    QDateTime moment; // in UTC

    // "20251015" for a day, "20251015T120000Z" for a moment.
    QString sleutel() const;

    // The time `t` names, nothing for one that names none; `reserve` for a time without a zone.
    static std::optional<Feedtijd> van(const icaltimetype& t, const QTimeZone& reserve);
    static std::optional<Feedtijd> van(icalproperty* eigenschap, icalcomponent* event);
    // The day a time of the feed names, for a series of whole days: a date as it is, a time by the
    // date written in its own zone (office servers write "20250915T000000" in theirs for a whole
    // day), a time in UTC by its date in Brussels.
    static std::optional<Feedtijd> dagVan(icalproperty* eigenschap, icalcomponent* event);

    // The zone a time of this property is read in when Qt knows its TZID, else the academies'.
    static QTimeZone reservezone(icalproperty* eigenschap);
    // Qt's zone for a zone name of a feed: a name of the tz database, its other names too ("US/Eastern",
    // "Etc/UTC"), also behind the prefix some programs put before it
    // ("/mozilla.org/20050126_1/Europe/Brussels"), or a Windows name ("Romance Standard Time"). Invalid
    // for any other name.
    static QTimeZone bekendeZone(const QByteArray& naam);
    // The name of that zone as Qt lists it or as the tz database names it ("Europe/Brussels";
    // "America/New_York" for "US/Eastern"), empty for any other name. Only a name of those lists is
    // ever taken, and never one that could climb or name a folder, so it can be handed to a reader that
    // joins it to the zone folder.
    static QByteArray zonenaam(const QByteArray& naam);
};
