/*
 * Keeps the name, title and symbol of each settings page in one switch, from which the public
 * functions take their part.
 */
#include "Tarsendo/Instellingen/Instelling.h"

using namespace Qt::StringLiterals;

namespace Instellingen {

namespace {

struct Gegevens {
    QString ruw;
    QString titel;
    QString symbool;
};

// A new page needs a case here and a place in alle(); without the latter uitRuw does not find it.
Gegevens gegevens(Instelling pagina) {
    switch (pagina) {
    case Instelling::schooljaar:
        return {u"schooljaar"_s, u"Schooljaar"_s, u"calendar"_s};
    case Instelling::academies:
        return {u"academies"_s, u"Academies"_s, u"paintpalette"_s};
    case Instelling::jaarplannen:
        return {u"jaarplannen"_s, u"Jaarplannen"_s, u"checklist"_s};
    case Instelling::ouderportaal:
        return {u"ouderportaal"_s, u"Ouderportaal"_s, u"person.2"_s};
    case Instelling::mijnAccount:
        return {u"mijnAccount"_s, u"Mijn account"_s, u"person.crop.circle"_s};
    }
    // Reached only by a value outside the enumerators, which gives three null strings.
    return {};
}

} // namespace

QList<Instelling> alle() {
    return {Instelling::schooljaar, Instelling::academies, Instelling::jaarplannen, Instelling::ouderportaal,
            Instelling::mijnAccount};
}

QString ruw(Instelling pagina) {
    return gegevens(pagina).ruw;
}

std::optional<Instelling> uitRuw(QStringView tekst) {
    for (const Instelling pagina : alle()) {
        // The comparison is case-sensitive, so "mijnaccount" does not match "mijnAccount".
        if (ruw(pagina) == tekst)
            return pagina;
    }
    return std::nullopt;
}

QString titel(Instelling pagina) {
    return gegevens(pagina).titel;
}

QString symbool(Instelling pagina) {
    return gegevens(pagina).symbool;
}

} // namespace Instellingen
