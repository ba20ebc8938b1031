/*
 * Holds the raw name, heading and symbol of each help topic together in one switch, from which the
 * three text functions each take one field. The way back, from raw name to topic, walks the
 * ordered list and compares names, so it needs a topic to stand in both the list and the switch.
 */
#include "Kern/Hulp/Hulponderwerp.h"

using namespace Qt::StringLiterals;

namespace Hulponderwerpen {

namespace {

struct Gegevens {
    QString ruw;
    QString titel;
    QString symbool;
};

Gegevens gegevens(Hulponderwerp onderwerp) {
    using H = Hulponderwerp;
    switch (onderwerp) {
    case H::beginnen:
        return {u"beginnen"_s, u"Aan de slag"_s, u"flag"_s};
    case H::leerlingen:
        return {u"leerlingen"_s, u"Leerlingen en inschrijvingen"_s, u"person.2"_s};
    case H::rooster:
        return {u"rooster"_s, u"Weekrooster en lesmomenten"_s, u"calendar"_s};
    case H::lessen:
        return {u"lessen"_s, u"Lessen"_s, u"music.note.list"_s};
    case H::bibliotheek:
        return {u"bibliotheek"_s, u"Bibliotheek en repertoire"_s, u"books.vertical"_s};
    case H::delen:
        return {u"delen"_s, u"Delen"_s, u"person.2.badge.plus"_s};
    case H::schooljaar:
        return {u"schooljaar"_s, u"Schooljaar"_s, u"calendar.badge.clock"_s};
    case H::instellingen:
        return {u"instellingen"_s, u"Academies en instellingen"_s, u"gearshape"_s};
    case H::account:
        return {u"account"_s, u"Mijn account"_s, u"person.crop.circle"_s};
    }
    // Reached only by a value outside the enumeration; all three texts are then null strings.
    return {};
}

} // namespace

// A new topic must be added here as well as in the switch, since uitRuw finds only what this list
// holds.
QList<Hulponderwerp> alle() {
    using H = Hulponderwerp;
    return {H::beginnen, H::leerlingen, H::rooster,      H::lessen, H::bibliotheek,
            H::delen,    H::schooljaar, H::instellingen, H::account};
}

QString ruw(Hulponderwerp onderwerp) {
    return gegevens(onderwerp).ruw;
}

std::optional<Hulponderwerp> uitRuw(QStringView tekst) {
    for (const Hulponderwerp onderwerp : alle()) {
        // The comparison is case-sensitive: "rooster" is found, "Rooster" is not.
        if (ruw(onderwerp) == tekst)
            return onderwerp;
    }
    return std::nullopt;
}

QString titel(Hulponderwerp onderwerp) {
    return gegevens(onderwerp).titel;
}

QString symbool(Hulponderwerp onderwerp) {
    return gegevens(onderwerp).symbool;
}

} // namespace Hulponderwerpen
