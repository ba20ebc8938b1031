/*
 * Translates between a field kind and its stored text through one table, searched in both
 * directions, so an unknown text survives reading and writing unchanged.
 */
#include "Kern/Opslagvorm/Veldtype.h"

#include "Kern/Basis/Leesfout.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<std::pair<Veldtype::Soort, QStringView>, 8> gewoneSoorten{{
    {Veldtype::Soort::tekst, u"tekst"},
    {Veldtype::Soort::jaNee, u"jaNee"},
    {Veldtype::Soort::keuze, u"keuze"},
    {Veldtype::Soort::getal, u"getal"},
    {Veldtype::Soort::percentage, u"percentage"},
    {Veldtype::Soort::datum, u"datum"},
    {Veldtype::Soort::datumbereik, u"datumbereik"},
    {Veldtype::Soort::namen, u"namen"},
}};

} // namespace

QString Veldtype::tekst() const {
    for (const auto& [s, t] : gewoneSoorten) {
        if (s == soort)
            return t.toString();
    }
    // Of the kinds, only `anders` has no row in the table, so its carried text is the answer.
    return andersTekst;
}

Veldtype Veldtype::uitTekst(const QString& tekst) {
    for (const auto& [s, t] : gewoneSoorten) {
        // The comparison is case-sensitive: "datum" gives the plain kind, "Datum" becomes `anders`
        // carrying "Datum".
        if (tekst == t)
            return Veldtype{s, QString()};
    }
    return anders(tekst);
}

Veldtype Veldtype::uitWaarde(const QCborValue& waarde) {
    if (!waarde.isString())
        throw Leesfout(QString(), u"een veldtype moet een tekst zijn"_s);
    return uitTekst(waarde.toString());
}
