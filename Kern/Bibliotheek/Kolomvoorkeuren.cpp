/*
 * Keeps the favourites and grade choices in the preferences and reads them back. Grades are stored
 * as one text: `gradentekst` writes it, `leesGraden` reads it, and the functions that take
 * preferences go through those two. Nothing is held here, so each call works from the stored
 * value.
 */
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"

#include "Kern/Basis/Voorkeuren.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Kolomvoorkeuren {

QSet<Werk::Graad> leesGraden(const QString& tekst) {
    QSet<Werk::Graad> graden;
    for (const QString& stuk : tekst.split(u',', Qt::SkipEmptyParts))
        if (const std::optional<Werk::Graad> graad = Werk::uitRuweWaarde(stuk))
            graden.insert(*graad);
    return graden;
}

QString gradentekst(const QSet<Werk::Graad>& graden) {
    QStringList stukken;
    // Put in order first, because a set has none: the same choice then gives the same text.
    for (Werk::Graad graad : Werk::oplopend(graden))
        stukken.append(Werk::ruweWaarde(graad));
    return stukken.join(u',');
}

bool enkelFavorieten(const Voorkeuren& voorkeuren) {
    // A choice that was never stored counts as off.
    return voorkeuren.waarheid(favorietensleutel).value_or(false);
}

void zetEnkelFavorieten(Voorkeuren& voorkeuren, bool aan) {
    voorkeuren.zet(favorietensleutel, aan);
}

QString bewaardeGradentekst(const Voorkeuren& voorkeuren) {
    return voorkeuren.tekst(gradensleutel).value_or(QString());
}

QSet<Werk::Graad> gekozenGraden(const Voorkeuren& voorkeuren) {
    return leesGraden(bewaardeGradentekst(voorkeuren));
}

void zetGekozenGraden(Voorkeuren& voorkeuren, const QSet<Werk::Graad>& graden) {
    voorkeuren.zet(gradensleutel, gradentekst(graden));
}

void wisselGraad(Voorkeuren& voorkeuren, Werk::Graad graad) {
    QSet<Werk::Graad> graden = gekozenGraden(voorkeuren);
    // `remove` tells whether the grade was in, so it is test and removal in one. From
    // "tweede,derde", switching `derde` leaves "tweede"; switching it again brings both back.
    if (!graden.remove(graad))
        graden.insert(graad);
    zetGekozenGraden(voorkeuren, graden);
}

bool isKolomsleutel(const QString& sleutel) {
    return sleutel == favorietensleutel || sleutel == gradensleutel;
}

} // namespace Kolomvoorkeuren
