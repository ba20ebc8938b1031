#pragma once

#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"

#include <QCborMap>
#include <QUuid>

#include <optional>

// The value a main window or tab opens with: its first area, whether it shows only that area
// (without the sidebar), whether it joins the window it was asked from as a tab, and a fresh id.
struct Vensterstart {
    Zijbalkkeuze keuze = Zijbalkkeuze::vandaag;
    bool alleenInhoud = false;
    bool tabblad = false;
    QUuid id;

    // Always with a new id.
    static Vensterstart maak(Zijbalkkeuze keuze, bool alleenInhoud, bool tabblad);

    // The keys "keuze", "alleenInhoud", "tabblad" and "id", in that order.
    QCborMap naarDocument() const;
    // All four keys are required; a wrong type or an unknown area gives nothing.
    static std::optional<Vensterstart> lees(const QCborMap& document);

    // "vensterkader." followed by the area for a content-only window, else by "hoofdvenster".
    QString kadersleutel() const;

    bool operator==(const Vensterstart&) const = default;
};

size_t qHash(const Vensterstart& start, size_t seed = 0);
