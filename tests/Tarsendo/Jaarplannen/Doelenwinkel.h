// A store over seven official goals in grades 1 to 4, grade 4 with both directions and one without.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Jaarplannen/Doelaanpassing.h"

using namespace Qt::StringLiterals;

// Gives tests an Administratie with seven fixed official goals, plus builders for goals and for
// adjustments to them. The store, its clock and its preferences hang on one Opstelling, so
// wisSchrijven after a test's own setup leaves only later writes in the log.
inline Onderwijsdoel officieelDoel(const QString& id, qint64 graad, std::optional<QString> richting,
                                   qint64 rubriek, const QString& code, const QString& tekst) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = graad;
    d.richting = std::move(richting);
    d.rubriek = rubriek;
    d.code = code;
    d.tekst = tekst;
    return d;
}

struct Doelenwinkel {
    Opstelling o;
    // Stands before a, which receives its address: members are built top to bottom and destroyed
    // in reverse, so the goals are there before the store and outlive it.
    Doelenbron bron{
        {officieelDoel(u"G1"_s, 1, std::nullopt, 0, u"B1.1"_s, u"De leerlingen ontdekken klanken."_s),
         officieelDoel(u"G2a"_s, 2, std::nullopt, 0, u"D2.1"_s, u"De leerlingen zingen."_s),
         officieelDoel(u"G2b"_s, 2, std::nullopt, 1, u"D2.2"_s, u"De leerlingen luisteren."_s),
         officieelDoel(u"G3"_s, 3, std::nullopt, 0, u"D3.1"_s, u"Leerlingen spelen samen."_s),
         officieelDoel(u"G4v"_s, 4, u"vertolkend"_s, 0, u"V4.1"_s, u"De leerlingen vertolken."_s),
         officieelDoel(u"G4c"_s, 4, u"creerend"_s, 0, u"C4.1"_s, u"De leerlingen creëren."_s),
         officieelDoel(u"G4"_s, 4, std::nullopt, 1, u"A4.1"_s, u"De leerlingen reflecteren."_s)}};
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    &bron,
                    o.klok,
                    o.voorkeuren};

    QStringList schrijven() const { return o.schrijfacties(); }
    void wisSchrijven() { o.g->log.clear(); }

    // An own goal with this code and text in grade 2, as the store makes it.
    QString eigenDoel(const QString& code, const QString& tekst, qint64 graad = 2,
                      std::optional<QString> richting = std::nullopt) {
        // Expects the store to accept the goal, as the id is read straight from the result. The
        // goal goes in rubriek 0.
        return a.voegEigenDoelToe(graad, richting, 0, code, tekst)->id;
    }
};

// Both texts are optional, so a test can tell no text at all from an empty one.
inline Doelaanpassing doelaanpassing(const QString& id, std::optional<QString> tekst, bool verborgen = false,
                                     std::optional<QString> officieel = std::nullopt) {
    Doelaanpassing a;
    a.id = id;
    a.tekst = std::move(tekst);
    a.verborgen = verborgen;
    a.officieel = std::move(officieel);
    return a;
}
