#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QString>

#include <optional>

// One file that can be shared by link: a score file of a work, or a lesson's recording, attachment or
// drawing image.
struct Deelstuk {
    QString sleutel; // the work's id, or the lesson's for the lesson's own files
    QString titel;
    QString omschrijving; // what the file is, such as "Solopartij"
    QString bestandsnaam;
    QString opslagPad;
    std::optional<QString> eigenaarId; // set for a colleague's file

    const QString& id() const { return opslagPad; }

    bool operator==(const Deelstuk&) const = default;
};

inline size_t qHash(const Deelstuk& stuk, size_t seed = 0) {
    return qHashMulti(seed, stuk.sleutel, stuk.titel, stuk.omschrijving, stuk.bestandsnaam, stuk.opslagPad,
                      stuk.eigenaarId.has_value(), stuk.eigenaarId.value_or(QString()));
}

// The piece of one file of a work: keyed by the work, described by the kind of the file.
Deelstuk maakDeelstuk(const Werk::Bestand& bestand, const Werk& werk,
                      const std::optional<QString>& eigenaarId);
