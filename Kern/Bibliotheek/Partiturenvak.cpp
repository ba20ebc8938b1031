/*
 * Translates tabs to text names and back. vakUitRuweWaarde tries the ruweWaarde of each entry in
 * alleVakken, so a new tab has to be added to both functions before its name can be read back;
 * upper and lower case count.
 */
#include "Kern/Bibliotheek/Partiturenvak.h"

using namespace Qt::StringLiterals;

namespace Partiturenlezen {

QString ruweWaarde(Vak vak) {
    switch (vak) {
    case Vak::alles:
        return u"alles"_s;
    case Vak::zeker:
        return u"zeker"_s;
    case Vak::voorstel:
        return u"voorstel"_s;
    case Vak::nieuw:
        return u"nieuw"_s;
    case Vak::blijftLiggen:
        return u"blijftLiggen"_s;
    }
    return {};
}

QList<Vak> alleVakken() {
    return {Vak::alles, Vak::zeker, Vak::voorstel, Vak::nieuw, Vak::blijftLiggen};
}

std::optional<Vak> vakUitRuweWaarde(const QString& tekst) {
    for (const Vak vak : alleVakken())
        if (ruweWaarde(vak) == tekst)
            return vak;
    return std::nullopt;
}

} // namespace Partiturenlezen
