#pragma once

#include <QString>

// A line of ordinary text across the width of a printout: a work, an attachment, a paragraph.
struct Afdrukregel {
    QString tekst;

    bool operator==(const Afdrukregel&) const = default;
};
