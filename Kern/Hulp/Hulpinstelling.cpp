/*
 * Gives each settings page its coded name and its visible title, and finds a page back by its
 * coded name.
 */
#include "Kern/Hulp/Hulpinstelling.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Hulpinstellingen {

namespace {

// The pages uitRuw searches. A page added to the enum must be added here as well, or ruw could
// write a name that uitRuw does not recognise.
constexpr std::array alle{Hulpinstelling::schooljaar, Hulpinstelling::academies, Hulpinstelling::jaarplannen,
                          Hulpinstelling::ouderportaal, Hulpinstelling::mijnAccount};

} // namespace

QString ruw(Hulpinstelling instelling) {
    switch (instelling) {
    case Hulpinstelling::schooljaar:
        return u"schooljaar"_s;
    case Hulpinstelling::academies:
        return u"academies"_s;
    case Hulpinstelling::jaarplannen:
        return u"jaarplannen"_s;
    case Hulpinstelling::ouderportaal:
        return u"ouderportaal"_s;
    case Hulpinstelling::mijnAccount:
        return u"mijnAccount"_s;
    }
    // Reached only for a value outside the enum.
    return {};
}

// Compares exactly with the coded name, not the title: "mijnAccount" is found, "Mijn account"
// gives none.
std::optional<Hulpinstelling> uitRuw(QStringView tekst) {
    for (const Hulpinstelling instelling : alle) {
        if (ruw(instelling) == tekst)
            return instelling;
    }
    return std::nullopt;
}

QString titel(Hulpinstelling instelling) {
    switch (instelling) {
    case Hulpinstelling::schooljaar:
        return u"Schooljaar"_s;
    case Hulpinstelling::academies:
        return u"Academies"_s;
    case Hulpinstelling::jaarplannen:
        return u"Jaarplannen"_s;
    case Hulpinstelling::ouderportaal:
        return u"Ouderportaal"_s;
    case Hulpinstelling::mijnAccount:
        return u"Mijn account"_s;
    }
    return {};
}

} // namespace Hulpinstellingen
