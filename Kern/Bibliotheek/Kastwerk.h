#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QString>

#include <optional>

// A work as the library shows it: the teacher's own, or borrowed from a colleague.
struct Kastwerk {
    Werk werk;
    std::optional<QString> eigenaarId;   // set for a borrowed work
    std::optional<QString> eigenaarnaam; // likewise

    // The work's id alone: an own and a borrowed work with the same id share it.
    const QString& id() const { return werk.id; }
    // The key of its row in the library: the work's id for an own work, the hiding key for a borrowed
    // one, so an own work and a colleague's with the same id are two rows.
    QString sleutel() const { return verbergsleutel().value_or(werk.id); }
    bool isGeleend() const { return eigenaarId.has_value(); }
    // "owner id|work id" for a borrowed work: the key under which it is hidden.
    std::optional<QString> verbergsleutel() const {
        if (!eigenaarId)
            return std::nullopt;
        return maakVerbergsleutel(*eigenaarId, werk.id);
    }
    static QString maakVerbergsleutel(const QString& eigenaarId, const QString& werkId) {
        return eigenaarId + u'|' + werkId;
    }

    bool operator==(const Kastwerk&) const = default;
};
