#pragma once

#include "Kern/Basis/Uitvoerbestand.h"

#include <QByteArray>
#include <QString>

// The whole text of one CSV file, as the save panel writes it and as a file picked to open reads.
struct Csvbestand {
    QString tekst;

    // The UTF-8 bytes of `tekst`, unchanged: a text of `csvTekst` starts with the byte-order mark.
    Uitvoerbestand alsUitvoerbestand() const;
    // Strict UTF-8, "" for anything else; the imports read their files through `bestandstekst`.
    static Csvbestand uitBytes(const QByteArray& data);

    bool operator==(const Csvbestand&) const = default;
};
