/*
 * Translates the presentations to and from stored text and gives them their label and symbol.
 * alle() is the base: uitRuweWaarde() searches it, so a presentation missing there cannot be read
 * back.
 */
#include "Tarsendo/Agenda/Activiteitenweergave.h"

using namespace Qt::StringLiterals;

namespace Weergaven {

QList<Activiteitenweergave> alle() {
    return {Activiteitenweergave::lijst, Activiteitenweergave::week, Activiteitenweergave::maand};
}

QString ruweWaarde(Activiteitenweergave weergave) {
    switch (weergave) {
    case Activiteitenweergave::lijst:
        return u"lijst"_s;
    case Activiteitenweergave::week:
        return u"week"_s;
    case Activiteitenweergave::maand:
        return u"maand"_s;
    }
    // Reached only by a number outside the enum; it is then stored as the list.
    return u"lijst"_s;
}

std::optional<Activiteitenweergave> uitRuweWaarde(const QString& tekst) {
    // Compares with the output of ruweWaarde(), so both directions share one set of strings. Case
    // counts: "week" is found, "Week" gives nullopt.
    for (Activiteitenweergave w : alle())
        if (ruweWaarde(w) == tekst)
            return w;
    return std::nullopt;
}

QString label(Activiteitenweergave weergave) {
    switch (weergave) {
    case Activiteitenweergave::lijst:
        return u"Lijst"_s;
    case Activiteitenweergave::week:
        return u"Week"_s;
    case Activiteitenweergave::maand:
        return u"Maand"_s;
    }
    return {};
}

QString symbool(Activiteitenweergave weergave) {
    switch (weergave) {
    case Activiteitenweergave::lijst:
        return u"list.bullet"_s;
    case Activiteitenweergave::week:
        return u"calendar.day.timeline.left"_s;
    case Activiteitenweergave::maand:
        return u"calendar"_s;
    }
    return {};
}

} // namespace Weergaven
