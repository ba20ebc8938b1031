#pragma once

#include "Tarsendo/Instellingen/Instelling.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A card of a settings page as the settings search knows it: the page it lies on, its anchor (also
// its identity: the page marks the card with it), its title and the words it is found under.
struct Instellingskaart {
    Instelling instelling = Instelling::schooljaar;
    QString anker; // page key, a dot, card key: "schooljaar.getoond"
    QString titel;
    QStringList trefwoorden; // each one or more lower-case words

    bool operator==(const Instellingskaart&) const = default;

    // Every card the search knows, in a fixed order: the order of equal scores and of the
    // fallback's results. Each anchor occurs once.
    static const QList<Instellingskaart>& alle();

    // The cards for a search text as typed, best first. The help's word search ranks them (at most
    // ten); only when it finds nothing, every card whose title, page title or a keyword holds the
    // folded text (two characters or more) is given, in table order.
    static QList<Instellingskaart> zoek(QStringView tekst);
};
