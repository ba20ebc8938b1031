/*
 * Builds programme pieces, work files and lesson attachments from the few values a test cares
 * about; in the first two, what is not passed keeps its type's default.
 */
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Activiteiten/Programmastuk.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Lessen/Les.h"

// The pieces, files and attachments a programme test puts together.

inline Programmastuk stuk(const QString& id, std::optional<QString> werkId, const QString& tekst = {},
                          QList<Programmastuk::Rol> rollen = {}) {
    Programmastuk s;
    s.id = id;
    s.werkId = std::move(werkId);
    s.tekst = tekst;
    s.rollen = std::move(rollen);
    return s;
}

inline Werk::Bestand bestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    return b;
}

// The id fills the first two fields, and type and day are fixed, so attachments differ only by id.
inline Les::Bijlage bijlage(const QString& id) {
    return Les::Bijlage{id, id, QStringLiteral("application/pdf"), dagInBrussel(2025, 10, 1), std::nullopt};
}
