/*
 * Fixes the order of the steps and ties each one to its text name. uitRuw inverts ruw by trying
 * every step in the list, so a new step needs a place in both the list and the switch.
 */
#include "Kern/Hulp/Startstap.h"

using namespace Qt::StringLiterals;

namespace Startstappen {

QList<Startstap> alle() {
    using S = Startstap;
    return {S::vakken, S::leerlingen, S::vestigingen, S::afzender, S::lesmomenten, S::indelen, S::vakanties};
}

QString ruw(Startstap stap) {
    switch (stap) {
    case Startstap::vakken:
        return u"vakken"_s;
    case Startstap::leerlingen:
        return u"leerlingen"_s;
    case Startstap::vestigingen:
        return u"vestigingen"_s;
    case Startstap::afzender:
        return u"afzender"_s;
    case Startstap::lesmomenten:
        return u"lesmomenten"_s;
    case Startstap::indelen:
        return u"indelen"_s;
    case Startstap::vakanties:
        return u"vakanties"_s;
    }
    return {};
}

std::optional<Startstap> uitRuw(QStringView tekst) {
    for (const Startstap stap : alle()) {
        if (ruw(stap) == tekst)
            return stap;
    }
    return std::nullopt;
}

// For the other four steps a tick has no effect in stapKlaar; only the store's data can complete
// them.
bool isAfvinkbaar(Startstap stap) {
    return stap == Startstap::vakken || stap == Startstap::vestigingen || stap == Startstap::afzender;
}

} // namespace Startstappen
