#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>

// The teacher's two switches of the parent portal, the document instellingen/ouderportaal.
struct Ouderportaalinstelling {
    bool berichtPerMail = true; // a family's message also reaches the teacher by mail
    bool partiturenDelen = false;

    // Both switches and "aan", which every write sets to true.
    QCborMap naarDocument() const;
    // A missing key, or a value that is not true or false, gives the default: this reading never
    // fails on a map.
    static Ouderportaalinstelling lees(const Documentlezer& lezer);

    bool operator==(const Ouderportaalinstelling&) const = default;
};
