/*
 * Turns the tabs into their text and back, with tekst as the one table for both directions, so a
 * text is recognised exactly when tekst yields it for a tab listed by alle.
 */
#include "Tarsendo/Jaarplannen/Jaarplantab.h"

using namespace Qt::StringLiterals;

QList<Jaarplantab> Jaarplantabs::alle() {
    return {Jaarplantab::items, Jaarplantab::repertoire, Jaarplantab::bijlagen, Jaarplantab::notitie};
}

QString Jaarplantabs::tekst(Jaarplantab tab) {
    switch (tab) {
    case Jaarplantab::items:
        return u"items"_s;
    case Jaarplantab::repertoire:
        return u"repertoire"_s;
    case Jaarplantab::bijlagen:
        return u"bijlagen"_s;
    case Jaarplantab::notitie:
        return u"notitie"_s;
    }
    return {};
}

std::optional<Jaarplantab> Jaarplantabs::uitTekst(const QString& tekst) {
    // A tab missing from alle would not be recognised here, even if tekst had a text for it.
    for (const Jaarplantab tab : alle())
        if (Jaarplantabs::tekst(tab) == tekst)
            return tab;
    return std::nullopt;
}
