#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Which work of the library a score or recording file means, read from its file name alone:
// "Tervaal - Kleine Suite - pianobegeleiding.pdf", "Kleine_Suite (Tervaal).pdf", a folder per
// composer. Pure functions over values: the batch reader calls them on a background thread.
namespace Partituurkoppeling {

// What a file name says.
struct Ontleding {
    QString titel; // never empty: at worst the whole stem of the name
    std::optional<QString> componist;
    Werk::Bestand::Soort soort = Werk::Bestand::Soort::solo; // never `anders`

    bool operator==(const Ontleding&) const = default;
};

enum class Zekerheid { zeker, voorstel };
// "zeker", "voorstel".
QString ruweWaarde(Zekerheid zekerheid);

struct Treffer {
    QString werkId;
    Zekerheid zekerheid = Zekerheid::voorstel;

    bool operator==(const Treffer&) const = default;
};

// The works of one batch, prepared once for comparison; not kept up to date afterwards.
struct Kaartenbak {
    struct Kaart {
        QString id;
        QString titel;     // search form
        QString componist; // search form; empty when the work has none
        QSet<QString> woorden;
        QSet<qint64> getallen;
    };

    QList<Kaart> kaarten;      // in the order of the works
    QSet<QString> componisten; // search forms of every composer that is not empty

    Kaartenbak() = default;
    // Reads only `id`, `titel` and `componist`; every work gets a card.
    explicit Kaartenbak(const QList<Werk>& werken);
};

// `bestandsnaam` with its extension (a path counts by its last component); `map` the name of the
// folder that holds it, used only when the name gave no composer and it is a known composer.
Ontleding ontleed(const QString& bestandsnaam, const std::optional<QString>& map,
                  const QSet<QString>& componisten);

struct ComponistEnTitel {
    QString componist;
    QString titel;

    bool operator==(const ComponistEnTitel&) const = default;
};
// A known composer at the front or the back of a stem of words, by whole words, with at least one
// word left for the title; a surname of four letters or more counts alone.
std::optional<ComponistEnTitel> componistInNaam(const QString& stam, const QSet<QString>& componisten);

// The work the name means: the same title first, else the most similar title; a similar title is
// never `zeker`.
std::optional<Treffer> treffer(const Ontleding& ontleding, const Kaartenbak& kaartenbak);

} // namespace Partituurkoppeling
