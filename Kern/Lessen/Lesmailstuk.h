#pragma once

#include "Kern/Bibliotheek/Deelstuk.h"

#include <QString>

#include <optional>

// One piece of a lesson that a lesson mail can carry: the assignments, a recording, an
// attachment, a drawing or a score file. Never stored.
struct Lesmailstuk {
    enum class Soort { opdrachten, opname, bijlage, tekening, partituur };

    QString id;
    Soort soort = Soort::opdrachten;
    QString titel;
    QString omschrijving;
    std::optional<Deelstuk> deelstuk;
    bool moetGetekendWorden = false; // a drawing whose image is made when the mail is sent

    bool operator==(const Lesmailstuk&) const = default;
};

// The short one-line form of an assignment text: its first non-empty line, cut to 88 characters
// and "…" when it is longer than 90; characters as the reader sees them (grapheme clusters).
QString opdrachtensamenvatting(const QString& tekst);
