#pragma once

#include "Kern/Account/Omgeving.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

// The teacher's account document leerkrachten/{id}: one per sign-in account.
struct Leerkracht {
    QString id;
    QString email;
    QString naam;
    QDateTime aangemeldOp;
    std::optional<QDateTime> laatstGezien;
    std::optional<QString> ontgrendelcode; // the digest of the unlock code, never the code
    std::optional<bool> ipadSlot;
    std::optional<QMap<QString, bool>> codeslot; // per device kind; this application writes "mac"
    std::optional<QString> voorwaardenVersie;
    std::optional<QDateTime> voorwaardenAanvaardOp;

    // The two devices keep their lock setting in different places, with opposite defaults: the
    // iPad's in `ipadSlot` (missing counts as on), the Mac's under "mac" in `codeslot` (missing
    // counts as off).
    bool codeslotAan(Omgeving op) const;
    bool wilCodeslot() const;
    bool voorwaardenAanvaard() const;

    // The optionals only when present.
    QCborMap naarDocument() const;
    // `id`, `email`, `naam` and `aangemeldOp` are required. Throws Leesfout.
    static Leerkracht lees(const Documentlezer& lezer);

    bool operator==(const Leerkracht&) const = default;
};
