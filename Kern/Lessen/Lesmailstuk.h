#pragma once

#include "Kern/Bibliotheek/Deelstuk.h"

#include <QString>

#include <optional>

// One piece of a lesson that a lesson mail can carry: the assignments, a recording, an
// attachment, a drawing or a score file. Never stored.
struct Lesmailstuk {
    enum class Soort { opdrachten, opname, bijlage, tekening, partituur };

    // The id of the assignments piece: a composer sends them when its chosen ids hold it.
    static inline const QString opdrachtenId = QStringLiteral("opdrachten");

    QString id;
    Soort soort = Soort::opdrachten;
    QString titel;
    QString omschrijving;
    std::optional<Deelstuk> deelstuk;
    bool moetGetekendWorden = false; // a drawing whose image is made when the mail is sent

    // The kind's name: "opdrachten", "opname", "bijlage", "tekening", "partituur".
    static QString naam(Soort soort);

    bool operator==(const Lesmailstuk&) const = default;
};

inline size_t qHash(const Lesmailstuk& stuk, size_t seed = 0) {
    return qHashMulti(seed, stuk.id, static_cast<int>(stuk.soort), stuk.titel, stuk.omschrijving,
                      stuk.deelstuk.has_value(), stuk.deelstuk.value_or(Deelstuk()), stuk.moetGetekendWorden);
}

// The short one-line form of an assignment text: its first non-empty line, cut to 88 characters
// and "…" when it is longer than 90; characters as the reader sees them (grapheme clusters).
QString opdrachtensamenvatting(const QString& tekst);
