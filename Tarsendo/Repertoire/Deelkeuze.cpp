/*
 * Filters the work's files in one place and derives the menu's form and title from that same
 * filtered list, so the three agree, while a choice goes out through `deel`.
 */
#include "Tarsendo/Repertoire/Deelkeuze.h"

using namespace Qt::StringLiterals;

QList<Werk::Bestand> Deelkeuze::bestanden() const {
    QList<Werk::Bestand> lijst = werk.bestanden;
    // `lijst` is a copy, so `werk` keeps its recordings.
    if (eigenaarId)
        lijst.removeIf([](const Werk::Bestand& b) { return b.isGeluid(); });
    return lijst;
}

Deelkeuze::Vorm Deelkeuze::vorm() const {
    const qsizetype aantal = bestanden().size();
    return aantal == 0 ? Vorm::niets : aantal == 1 ? Vorm::knop : Vorm::submenu;
}

QString Deelkeuze::titel() const {
    return Werk::deeltekst(bestanden());
}

QString Deelkeuze::label(const Werk::Bestand& bestand) {
    return bestand.naam + u" \u2014 "_s + Werk::Bestand::naamVan(bestand.soort);
}

void Deelkeuze::kies(const Werk::Bestand& bestand) const {
    if (deel)
        deel(werk, bestand);
}
