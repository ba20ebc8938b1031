#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QList>
#include <QString>

#include <optional>

// One curriculum goal: an official one from the goals file, or one the teacher added.
struct Onderwijsdoel {
    enum class Soort { basis, specifiek, leerplan, eigen };

    QString id;
    qint64 graad = 0;
    std::optional<QString> richting; // "vertolkend" or "creerend"; absent for every direction
    Soort soort = Soort::basis;
    qint64 rubriek = 0; // position in the rubric list, from 0
    QString code;       // "D2.3.3b"
    QString tekst;
    std::optional<QString> uitleg;
    bool attitudinaal = false;

    static QString ruweWaarde(Soort soort);
    static std::optional<Soort> uitRuweWaarde(const QString& tekst);

    // The wording without a leading "De leerlingen " or "Leerlingen ", first letter raised.
    QString kerntekst() const;
    // The first non-empty line of `kerntekst`.
    QString kopregel() const;

    // In field order; "richting" and "uitleg" only when present, "soort" and "attitudinaal" always.
    QCborMap naarDocument() const;
    // "id", "graad", "rubriek", "code" and "tekst" are required; a missing "soort" is `basis`, but
    // a text that is none of the four kinds fails. Throws Leesfout.
    static Onderwijsdoel lees(const Documentlezer& lezer);

    bool operator==(const Onderwijsdoel&) const = default;
};

inline size_t qHash(const Onderwijsdoel& doel, size_t seed = 0) {
    return recordhash(doel, seed);
}

// "vertolkend" or "creerend" for a direction text that holds "vertolk" or "creer" (folded).
std::optional<QString> genormaliseerdeRichting(const std::optional<QString>& tekst);
// "Creërend", "Vertolkend"; any other text unchanged.
QString richtingslabel(const QString& sleutel);
// The goals that count in a coverage summary: all but the specific ones, or all when only those.
QList<Onderwijsdoel> telbareDoelen(const QList<Onderwijsdoel>& doelen);
// "leerplandoelen", "basiscompetenties" or "eindtermen".
QString soortwoord(const QList<Onderwijsdoel>& doelen);
// Whether `a` comes before `b` by their codes, a strict order: part by part (`codedelen`), first the
// number a part begins with, then the rest by Unicode scalar value (case-sensitive, no locale); a
// code that runs out of parts first comes first. So T2.9 < T2.9b < T2.10 and T2 < T2.1.
bool codevolgorde(const Onderwijsdoel& a, const Onderwijsdoel& b);
