#include "Diensten/Feedtijd.h"

#include "Kern/Basis/Kalender.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A name that can neither climb nor begin at the root: each part letters, digits and "_-+:".
bool isVeilig(const QByteArray& id) {
    return !id.isEmpty() && !id.startsWith('/') && std::all_of(id.cbegin(), id.cend(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
               c == '_' || c == '-' || c == '+' || c == ':';
    });
}

// Every name of the tz database with the zone it names, read once from the database's own data in the
// zone folder Qt reads: Qt lists only the zones of zone.tab, not their other names ("US/Eastern",
// "Etc/UTC", "GMT"). A link is taken by its zone, which is there also where the links are not.
const QHash<QByteArray, QByteArray>& tzNamen() {
    static const QHash<QByteArray, QByteArray> namen = [] {
        QHash<QByteArray, QByteArray> zones;
        QHash<QByteArray, QByteArray> links;
        for (const QString& map : {u"/usr/share/zoneinfo/"_s, u"/usr/lib/zoneinfo/"_s}) {
            QFile bestand(map + u"tzdata.zi"_s);
            if (!bestand.open(QIODevice::ReadOnly))
                continue;
            while (!bestand.atEnd()) {
                const QList<QByteArray> delen = bestand.readLine().simplified().split(' ');
                if (delen.size() >= 2 && delen.at(0) == "Z" && isVeilig(delen.at(1)))
                    zones.insert(delen.at(1), delen.at(1));
                else if (delen.size() >= 3 && delen.at(0) == "L" && isVeilig(delen.at(1)) &&
                         isVeilig(delen.at(2)))
                    links.insert(delen.at(2), delen.at(1));
            }
            break;
        }
        // Older databases let a link name another link.
        for (auto link = links.cbegin(); link != links.cend(); ++link) {
            QByteArray doel = link.value();
            for (int i = 0; i < 8 && !zones.contains(doel) && links.contains(doel); ++i)
                doel = links.value(doel);
            if (zones.contains(doel))
                zones.insert(link.key(), doel);
        }
        return zones;
    }();
    return namen;
}

QTimeZone bekendeZoneVan(const icaltimezone* zone) {
    const char* tzid = zone ? icaltimezone_get_tzid(const_cast<icaltimezone*>(zone)) : nullptr;
    return tzid ? Feedtijd::bekendeZone(QByteArray(tzid)) : QTimeZone();
}

} // namespace

QString Feedtijd::sleutel() const {
    return isDag ? dag.toString(u"yyyyMMdd"_s) : moment.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
}

QByteArray Feedtijd::zonenaam(const QByteArray& naam) {
    const QByteArray heel = naam.trimmed();
    if (heel.isEmpty() || heel.size() > 200)
        return {};
    // A leading slash marks a globally unique name (RFC 5545): the name after it is tried, then each
    // part after a further slash, behind another program's prefix: "/mozilla.org/20050126_1/Europe/Brussels".
    qsizetype van = 0;
    for (int i = 0; i < 6 && van >= 0; ++i) {
        const QByteArray rest = heel.mid(van);
        if (isVeilig(rest)) {
            if (QTimeZone::isTimeZoneIdAvailable(rest))
                return rest;
            if (const auto tz = tzNamen().constFind(rest); tz != tzNamen().cend())
                return *tz;
        }
        if (!heel.startsWith('/'))
            break;
        van = heel.indexOf('/', van);
        van = van < 0 ? van : van + 1;
    }
    if (const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(heel); isVeilig(iana))
        return iana;
    return {};
}

QTimeZone Feedtijd::bekendeZone(const QByteArray& naam) {
    thread_local QHash<QByteArray, QTimeZone> bekend;
    if (const auto gevonden = bekend.constFind(naam); gevonden != bekend.cend())
        return *gevonden;
    const QByteArray id = zonenaam(naam);
    const QTimeZone zone = id.isEmpty() ? QTimeZone() : QTimeZone(id);
    // Names come from outside: what is kept stays small.
    if (bekend.size() >= 256)
        bekend.clear();
    bekend.insert(naam, zone);
    return zone;
}

QTimeZone Feedtijd::reservezone(icalproperty* eigenschap) {
    icalparameter* p =
        eigenschap ? icalproperty_get_first_parameter(eigenschap, ICAL_TZID_PARAMETER) : nullptr;
    if (p && icalparameter_get_tzid(p))
        if (const QTimeZone zone = bekendeZone(QByteArray(icalparameter_get_tzid(p))); zone.isValid())
            return zone;
    return belgischeKalender().tijdzone();
}

std::optional<Feedtijd> Feedtijd::van(const icaltimetype& t, const QTimeZone& reserve) {
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return std::nullopt;
    const QDate dag(t.year, t.month, t.day);
    if (!dag.isValid())
        return std::nullopt;
    Feedtijd uit;
    if (t.is_date) {
        uit.isDag = true;
        uit.dag = dag;
        return uit;
    }
    const QTime uur(t.hour, t.minute, std::min(t.second, 59));
    if (!uur.isValid())
        return std::nullopt;
    // A zone Qt knows is read by its rules: a feed's VTIMEZONE often describes a year or two only,
    // and libical carries their last offset on to every other year.
    if (icaltime_is_utc(t))
        uit.moment = QDateTime(dag, uur, QTimeZone::utc());
    else if (const QTimeZone bekend = bekendeZoneVan(t.zone); bekend.isValid())
        uit.moment = QDateTime(dag, uur, bekend).toUTC();
    else if (t.zone)
        uit.moment =
            QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)), QTimeZone::utc());
    else
        uit.moment = QDateTime(dag, uur, reserve).toUTC();
    if (!uit.moment.isValid())
        return std::nullopt;
    return uit;
}

std::optional<Feedtijd> Feedtijd::van(icalproperty* eigenschap, icalcomponent* event) {
    if (!eigenschap)
        return std::nullopt;
    return van(icalproperty_get_datetime_with_component(eigenschap, event), reservezone(eigenschap));
}

std::optional<Feedtijd> Feedtijd::dagVan(icalproperty* eigenschap, icalcomponent* event) {
    if (!eigenschap)
        return std::nullopt;
    const icaltimetype t = icalproperty_get_datetime_with_component(eigenschap, event);
    std::optional<Feedtijd> uit = van(t, reservezone(eigenschap));
    if (!uit || uit->isDag)
        return uit;
    uit->isDag = true;
    uit->dag = icaltime_is_utc(t) ? belgischeKalender().dag(uit->moment) : QDate(t.year, t.month, t.day);
    uit->moment = {};
    return uit;
}
