#pragma once

#include "Kern/Jaarplannen/Jaarplanpunt.h"

#include <QString>

// The four texts of an item that its editor changes, as typed.
struct Itemvelden {
    QString titel; // stored as the item's `tekst`
    QString periode;
    QString werkvormen;
    QString vrijVeld;

    static Itemvelden van(const Jaarplanpunt& punt);
    // Title and period trimmed of white space and line ends, work forms and free field as typed;
    // the item's other fields are kept.
    void pasToe(Jaarplanpunt& punt) const;
    // The title holds nothing but spaces and tabs: its row shows the error look.
    bool titelOntbreekt() const;

    bool operator==(const Itemvelden&) const = default;
};
