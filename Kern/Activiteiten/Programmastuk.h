#pragma once

#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QList>
#include <QString>

#include <optional>

// One piece on a recital programme, stored inside the programme's `stukken`.
struct Programmastuk {
    enum class Rol { plichtwerk, keuzewerk, geheugenwerk };

    QString id;
    std::optional<QString> werkId;       // absent for a free piece
    std::optional<QString> repertoireId; // only for pieces of a pupil
    QString tekst;                       // the chosen part of the work, or a free piece's description
    QList<Rol> rollen;                   // in the order they were set

    static QList<Rol> alleRollen();
    static QString ruweWaarde(Rol rol);
    static std::optional<Rol> uitRuweWaarde(const QString& tekst);

    // The roles in the fixed order, each once: "plichtwerk en geheugenwerk"; nothing without roles.
    std::optional<QString> rollentekst() const;
    // "Allegro uit Sonatine van Clementi (keuzewerk)"; from `tekst` alone without a work.
    QString omschrijving(const std::optional<Werk>& werk) const;

    // `werkId` and `repertoireId` only when present.
    QCborMap naarDocument() const;
    // Every key may be missing: an id derived from the piece's place, texts "", no roles. Texts
    // of `rollen` that name no role are left out. Throws Leesfout.
    static Programmastuk lees(const Documentlezer& lezer);

    bool operator==(const Programmastuk&) const = default;
};
