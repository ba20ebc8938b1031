/*
 * Steps a 64-bit state and mixes it into a key; unsigned overflow wraps, so the sequence depends
 * on poging alone.
 */
#include "Kern/Lessen/Roosterloting.h"

Roosterloting::Roosterloting(int poging) : actief(poging >= 1), toestand(0x5EED + quint64(poging)) {}

quint64 Roosterloting::trek() {
    if (!actief)
        return 0;
    toestand += 0x9E3779B97F4A7C15ULL;
    quint64 z = toestand;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
