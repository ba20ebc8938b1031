#pragma once

#include "Kern/Lessen/Les.h"
#include "Kern/Materiaal/Materiaalstuk.h"

#include <QDateTime>
#include <QString>

#include <variant>

// One drawing, attachment or recording of a lesson, seen apart from its lesson, as the students'
// material browser lists it. Made in memory from the lessons; never stored.
struct Lesstuk {
    // What the item is: a drawing id, an attachment or a recording, whole.
    struct Inhoud {
        std::variant<QString, Les::Bijlage, Les::Opname> waarde;

        static Inhoud tekening(const QString& tekeningId) { return {tekeningId}; }
        static Inhoud bijlage(const Les::Bijlage& bijlage) { return {bijlage}; }
        static Inhoud opname(const Les::Opname& opname) { return {opname}; }

        // The payload of that case, or null.
        const QString* tekeningId() const { return std::get_if<QString>(&waarde); }
        const Les::Bijlage* alsBijlage() const { return std::get_if<Les::Bijlage>(&waarde); }
        const Les::Opname* alsOpname() const { return std::get_if<Les::Opname>(&waarde); }
        bool isOpname() const { return alsOpname() != nullptr; }

        bool operator==(const Inhoud&) const = default;
    };

    QString lesId;
    QString inschrijvingId;
    QDateTime datum; // the lesson's
    Inhoud inhoud;
    QString naam; // as the lesson names it; may be empty

    // The lesson id, then "-t-", "-b-" or "-o-" and the id of the drawing, attachment or recording.
    QString id() const;
    // "Opname" for a recording, else the kind name of the item as own material.
    QString soortnaam() const;
    // The item as a piece of own material, so that it is shown and named alike.
    Materiaalstuk alsMateriaalstuk() const;
    QString weergavenaam() const { return alsMateriaalstuk().weergavenaam(); }
    // The display name with "/" as "-", and the extension unless it already ends in it.
    QString bestandsnaam() const;

    // The notice that lesson items go with the school year.
    static const QString wismelding;

    bool operator==(const Lesstuk&) const = default;
};

size_t qHash(const Lesstuk::Inhoud& inhoud, size_t seed = 0);
size_t qHash(const Lesstuk& stuk, size_t seed = 0);
