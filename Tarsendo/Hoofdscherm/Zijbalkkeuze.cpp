/*
 * Ties the areas of the window to their stored names and window titles through one table, indexed
 * by the enum's numeric value. Looking up by area is a direct index; looking up by name searches
 * the table and casts the position back to an area.
 */
#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Gegevens {
    QStringView ruw;
    QStringView titel;
};

// The order must equal the enum's: a swapped pair would give areas each other's name and title.
// Titles may repeat ("Lessen" stands twice), so only the first column identifies an area.
constexpr std::array<Gegevens, Zijbalkkeuzes::aantal> gegevens{{
    {u"vandaag", u"Vandaag"},
    {u"alleLessen", u"Alle lessen"},
    {u"lessentabel", u"Lessen"},
    {u"weekrooster", u"Lesmomenten"},
    {u"lesmomenten", u"Lesmomenten"},
    {u"alleLeerlingen", u"Alle leerlingen"},
    {u"onvolledigeLeerlingen", u"Nog aan te vullen"},
    {u"gearchiveerdeLeerlingen", u"Gearchiveerd"},
    {u"leerlingentabel", u"Leerlingen"},
    {u"bibliotheek", u"Bibliotheek - Alle werken"},
    {u"bibliotheekFavorieten", u"Bibliotheek - Favorieten"},
    {u"eigenMateriaal", u"Bibliotheek - Eigen materiaal"},
    {u"leerlingmateriaal", u"Bibliotheek - Leerlingmateriaal"},
    {u"lesNietIngevuld", u"Les niet ingevuld"},
    {u"leswijzigingen", u"Lessen"},
    {u"activiteiten", u"Agenda"},
    {u"toonmomenten", u"Agenda"},
    {u"berichten", u"Berichten"},
    {u"jaarplannen", u"Jaarplannen"},
    {u"instellingen", u"Instellingen"},
}};

} // namespace

namespace Zijbalkkeuzes {

QString ruweWaarde(Zijbalkkeuze keuze) {
    return gegevens[static_cast<size_t>(keuze)].ruw.toString();
}

std::optional<Zijbalkkeuze> uit(QStringView ruw) {
    for (size_t i = 0; i < gegevens.size(); ++i)
        if (gegevens[i].ruw == ruw)
            return static_cast<Zijbalkkeuze>(i);
    return std::nullopt;
}

QString venstertitel(std::optional<Zijbalkkeuze> keuze) {
    return gegevens[static_cast<size_t>(keuze.value_or(Zijbalkkeuze::vandaag))].titel.toString();
}

} // namespace Zijbalkkeuzes

// Hashes the name rather than the number, so equal areas hash equally whatever their position in
// the enum.
size_t qHash(Zijbalkkeuze keuze, size_t seed) {
    return qHash(Zijbalkkeuzes::ruweWaarde(keuze), seed);
}
