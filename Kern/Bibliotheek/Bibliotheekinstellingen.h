#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The teacher's library settings, the document instellingen/bibliotheek: the three managed lists
// the work editor offers, the hidden borrowed works and one map carried along unchanged.
struct Bibliotheekinstellingen {
    // One of the three managed lists.
    enum class Lijst { categorieen, tags, instrumenten };

    QStringList categorieen = standaardCategorieen(); // stored as "categorieen", shown as categorieën
    QStringList tags = standaardTags();
    QStringList instrumenten = standaardInstrumenten();
    QStringList verborgenGeleend; // "owner id|work id" of each hidden borrowed work
    QMap<QString, bool> onderwijsdoelen;

    static QStringList standaardCategorieen();
    static QStringList standaardTags();
    static QStringList standaardInstrumenten();

    // "categorieën", "tags", "instrumenten", in this order.
    static QList<Lijst> alleLijsten();
    static QString ruweWaarde(Lijst lijst);
    // Exactly the three raw values: "categorieen" without the diaeresis gives nothing.
    static std::optional<Lijst> uitRuweWaarde(const QString& tekst);
    static QString titel(Lijst lijst);     // "Categorieën", "Trefwoorden", "Instrumenten"
    static QString enkelvoud(Lijst lijst); // "categorie", "trefwoord", "instrument"

    const QStringList& lijst(Lijst lijst) const;
    QStringList& lijst(Lijst lijst);

    // The entry of the list that stands for the same name: case and diacritics folded, "-" and "_"
    // a space, "." removed, trimmed; the first such entry as the list holds it.
    std::optional<QString> bestaandeNaam(const QString& naam, Lijst lijst) const;

    // All five keys, also when empty.
    QCborMap naarDocument() const;
    // A missing or null key takes its default; a present empty list stays empty. Throws Leesfout.
    static Bibliotheekinstellingen lees(const Documentlezer& lezer);

    bool operator==(const Bibliotheekinstellingen&) const = default;
};
