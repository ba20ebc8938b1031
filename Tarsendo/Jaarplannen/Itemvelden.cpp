/*
 * Carries an item's editable texts to its editor and back; only the way back trims.
 */
#include "Tarsendo/Jaarplannen/Itemvelden.h"

#include <algorithm>

Itemvelden Itemvelden::van(const Jaarplanpunt& punt) {
    // In the order the struct declares them; a swapped pair would still compile.
    return {punt.tekst, punt.periode, punt.werkvormen, punt.vrijVeld};
}

void Itemvelden::pasToe(Jaarplanpunt& punt) const {
    punt.tekst = titel.trimmed();
    punt.periode = periode.trimmed();
    punt.werkvormen = werkvormen;
    punt.vrijVeld = vrijVeld;
}

bool Itemvelden::titelOntbreekt() const {
    // Also true for an empty title, as all_of holds when there are no characters.
    return std::all_of(titel.begin(), titel.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}
