#include "Diensten/Feedzones.h"

#include "Diensten/Feedtijd.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace Feedzones {

namespace {

bool isOnmogelijk(icalcomponent* zone) {
    for (icalcomponent* deel = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); deel;
         deel = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT))
        for (icalproperty* p = icalcomponent_get_first_property(deel, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(deel, ICAL_RRULE_PROPERTY))
            if (icalproperty_get_rrule(p).freq != ICAL_YEARLY_RECURRENCE)
                return true;
    return false;
}

// The name of the feed's VTIMEZONE that a TZID names, where libical looks for it from this part on.
// Some programs write a space after "=" (TZID= 1): libical trims a VTIMEZONE's own TZID but not the
// parameter, so that is tried trimmed too.
std::optional<QByteArray> beschrevenNaam(icalcomponent* deel, const char* naam) {
    const auto beschreven = [deel](const QByteArray& vorm) {
        for (icalcomponent* c = deel; c; c = icalcomponent_get_parent(c))
            if (icalcomponent_get_timezone(c, vorm.constData()))
                return true;
        return false;
    };
    const QByteArray heel(naam);
    if (beschreven(heel))
        return heel;
    if (const QByteArray kaal = heel.trimmed(); !kaal.isEmpty() && kaal != heel && beschreven(kaal))
        return kaal;
    return std::nullopt;
}

void keurTzids(icalcomponent* deel, QSet<icalproperty*>& zonderZone) {
    for (icalproperty* p = icalcomponent_get_first_property(deel, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(deel, ICAL_ANY_PROPERTY)) {
        QList<icalparameter*> tzids;
        for (icalparameter* t = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER); t;
             t = icalproperty_get_next_parameter(p, ICAL_TZID_PARAMETER))
            tzids.append(t);
        for (icalparameter* t : std::as_const(tzids)) {
            const char* naam = icalparameter_get_tzid(t);
            if (const std::optional<QByteArray> eigen = naam ? beschrevenNaam(deel, naam) : std::nullopt) {
                if (*eigen != naam)
                    icalparameter_set_tzid(t, eigen->constData());
                continue;
            }
            if (const QByteArray zone = naam ? Feedtijd::zonenaam(naam) : QByteArray(); !zone.isEmpty()) {
                icalparameter_set_tzid(t, zone.constData());
            } else {
                icalproperty_remove_parameter_by_ref(p, t);
                zonderZone.insert(p);
            }
        }
    }
}

} // namespace

QSet<icalproperty*> keur(icalcomponent* wortel) {
    // Part by part, without recursion: a feed may nest deep.
    QList<icalcomponent*> delen{wortel};
    for (qsizetype i = 0; i < delen.size(); ++i) {
        icalcomponent* deel = delen.at(i);
        QList<icalcomponent*> weg;
        for (icalcomponent* c = icalcomponent_get_first_component(deel, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(deel, ICAL_ANY_COMPONENT)) {
            if (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT && isOnmogelijk(c))
                weg.append(c);
            else
                delen.append(c);
        }
        for (icalcomponent* zone : std::as_const(weg)) {
            icalcomponent_remove_component(deel, zone);
            icalcomponent_free(zone);
        }
    }
    // Only once every zone that goes is gone: a TZID of one is then a name like any other.
    QSet<icalproperty*> zonderZone;
    for (icalcomponent* deel : std::as_const(delen))
        keurTzids(deel, zonderZone);
    return zonderZone;
}

} // namespace Feedzones
