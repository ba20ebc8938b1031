#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QList>
#include <QString>

#include <optional>

// A named group of the teacher's own activities with a colour; stored as eigenagendas/{id}.
struct Eigenagenda {
    enum class Kleur { blauw, groen, paars, roze, zeeblauw, terracotta };

    QString id;
    QString naam;
    Kleur kleur = Kleur::blauw;
    std::optional<QString> academieId; // absent: all academies

    static QList<Kleur> alleKleuren();
    static QString ruweWaarde(Kleur kleur);
    // Exact; nothing for a text that names no colour.
    static std::optional<Kleur> uitRuweWaarde(const QString& tekst);
    static QString naamVan(Kleur kleur); // "Blauw", …
    static qint64 tint(Kleur kleur);     // its position, 0 to 5

    // The calendar key of the plain own activities, and the prefix of an own agenda's key.
    static inline const QString eigenSleutel = QStringLiteral("eigen");
    static inline const QString sleutelvoorvoegsel = QStringLiteral("eigen-");
    QString sleutel() const { return sleutelvoorvoegsel + id; }

    // `academieId` only when present.
    QCborMap naarDocument() const;
    // `id`, `naam` and `kleur` are required; a colour that names none reads as blue. Throws Leesfout.
    static Eigenagenda lees(const Documentlezer& lezer);

    bool operator==(const Eigenagenda&) const = default;
};
