#pragma once

#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One write to one document, as it waits in the queue and as a backend applies it.
struct Mutatie {
    enum class Soort { zet, zetSamen, werkBij, verwijder };

    Soort soort = Soort::zet;
    QString collectie; // the full path of the document's collection
    QString id;
    QCborMap gegevens; // for an update: field paths ("codeslot.mac") as keys

    QString pad() const { return collectie + u'/' + id; }

    // Checks the values and brings them to their stored form (timestamps in UTC, a lone surrogate in a
    // text as U+FFFD); throws Wolkfout (invalid argument) for what cannot be stored or a marker where
    // this kind of write refuses it.
    static Mutatie gemaakt(Soort soort, const QString& collectie, const QString& id,
                           const QCborMap& gegevens);

    // The document after this write, given the document before it; none when it is deleted. Without a
    // valid `nu` a server time becomes null (the local view of a write not yet acknowledged).
    // Throws Wolkfout (not found) for an update of a missing document.
    std::optional<QCborMap> pasToe(const std::optional<QCborMap>& huidig, const QDateTime& nu) const;

    QCborMap alsCbor() const;
    // None unless the map is a whole write in the form alsCbor gives.
    static std::optional<Mutatie> uitCbor(const QCborMap& kaart);

    bool operator==(const Mutatie&) const = default;
};

using Mutatiebatch = QList<Mutatie>;
