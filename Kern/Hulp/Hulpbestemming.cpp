/*
 * Ties each kind of destination to its coded name and its button title through one table, the
 * switch in gegevens. Names are looked up from it in both directions, so a name and its kind
 * cannot drift apart. A settings page takes its title from Hulpinstellingen instead, and the hash
 * follows the same distinction as the equality.
 */
#include "Kern/Hulp/Hulpbestemming.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

using S = Hulpbestemming::Soort;

struct Gegevens {
    QString naam;
    QString titel;
};

// The switch has no default, which lets a compiler warn about a kind without a case. The names are
// keys in the card files: changing one makes cards that use the old name unreadable, while a title
// can change freely.
Gegevens gegevens(S soort) {
    switch (soort) {
    case S::vandaag:
        return {u"vandaag"_s, u"Vandaag"_s};
    case S::alleLessen:
        return {u"alleLessen"_s, u"Alle lessen"_s};
    case S::lesNietIngevuld:
        return {u"lesNietIngevuld"_s, u"Les niet ingevuld"_s};
    case S::weekrooster:
        return {u"weekrooster"_s, u"Weekrooster"_s};
    case S::lesmomenten:
        return {u"lesmomenten"_s, u"Lesmomenten"_s};
    case S::alleLeerlingen:
        return {u"alleLeerlingen"_s, u"Alle leerlingen"_s};
    case S::leerlingentabel:
        return {u"leerlingentabel"_s, u"Leerlingentabel"_s};
    case S::onvolledigeLeerlingen:
        return {u"onvolledigeLeerlingen"_s, u"Nog aan te vullen"_s};
    case S::gearchiveerdeLeerlingen:
        return {u"gearchiveerdeLeerlingen"_s, u"Gearchiveerd"_s};
    case S::bibliotheek:
        return {u"bibliotheek"_s, u"Bibliotheek"_s};
    case S::activiteiten:
        return {u"activiteiten"_s, u"Activiteiten"_s};
    case S::toonmomenten:
        return {u"toonmomenten"_s, u"Toonmomenten"_s};
    case S::instellingen:
        return {u"instellingen"_s, u"Instellingen"_s};
    case S::nieuweLeerling:
        return {u"nieuweLeerling"_s, u"Nieuwe leerling"_s};
    case S::nieuweLes:
        return {u"nieuweLes"_s, u"Eenmalige les"_s};
    case S::nieuwLesmoment:
        return {u"nieuwLesmoment"_s, u"Nieuw lesmoment"_s};
    case S::nieuweAcademie:
        return {u"nieuweAcademie"_s, u"Nieuwe academie"_s};
    case S::voorlopigLesrooster:
        return {u"voorlopigLesrooster"_s, u"Voorlopig lesrooster"_s};
    case S::lesmomentenOpvragen:
        return {u"lesmomentenOpvragen"_s, u"Lesmomenten opvragen"_s};
    case S::lesroosterMailen:
        return {u"lesroosterMailen"_s, u"Lesrooster mailen"_s};
    case S::importeren:
        return {u"importeren"_s, u"Leerlingen importeren"_s};
    case S::exporteren:
        return {u"exporteren"_s, u"Leerlingen exporteren"_s};
    case S::delen:
        return {u"delen"_s, u"Delen"_s};
    }
    return {};
}

} // namespace

// Counts from 0 up to `delen`, so the enum must keep its implicit consecutive values with `delen`
// last; a kind placed after it would be missing here and could not be found by name.
QList<S> Hulpbestemming::alleSoorten() {
    QList<S> soorten;
    for (int i = 0; i <= int(S::delen); ++i)
        soorten.append(S(i));
    return soorten;
}

QString Hulpbestemming::naam(Soort soort) {
    return gegevens(soort).naam;
}

// The match is exact, including case: "alleLessen" is found, "allelessen" gives none.
std::optional<S> Hulpbestemming::soortUitNaam(QStringView naam) {
    for (const S soort : alleSoorten()) {
        if (gegevens(soort).naam == naam)
            return soort;
    }
    return std::nullopt;
}

QString Hulpbestemming::titel() const {
    if (soort == S::instellingen)
        return u"Instellingen \u203A "_s + Hulpinstellingen::titel(instelling);
    return gegevens(soort).titel;
}

// The page counts only for `instellingen`, as in operator==. Two `vandaag` values with different
// pages are equal and so must hash the same.
size_t qHash(const Hulpbestemming& bestemming, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, int(bestemming.soort));
    if (bestemming.soort == Hulpbestemming::Soort::instellingen)
        seed = combine(seed, Hulpinstellingen::ruw(bestemming.instelling));
    return seed;
}
