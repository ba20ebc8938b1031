#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The share entries a repertoire menu ends with: nothing for a work without files, one entry for one
// file, a submenu of the files for several. It only decides which file is meant; `deel` does the rest.
// A colleague's recordings are never offered: only scores are shared from a lent library.
struct Deelkeuze {
    enum class Vorm { niets, knop, submenu };

    Werk werk;
    std::function<void(const Werk&, const Werk::Bestand&)> deel;
    // The colleague who lends the work; none for an own work.
    std::optional<QString> eigenaarId;

    static inline const QString symbool = QStringLiteral("square.and.arrow.up");

    // The files offered, in the work's order.
    QList<Werk::Bestand> bestanden() const;
    Vorm vorm() const;
    // "Opname delen…" for recordings only (by their name's extension), else "Partituur delen…".
    QString titel() const;
    // An entry of the submenu: "naam — Solopartij".
    static QString label(const Werk::Bestand& bestand);
    void kies(const Werk::Bestand& bestand) const;
};
