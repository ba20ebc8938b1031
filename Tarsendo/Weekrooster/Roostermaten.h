#pragma once

#include <QtGlobal>

#include <optional>

// The measures of the week grid: how high half an hour is and how wide one day column is, both in
// points, with where a minute of the day lies. The grid runs from 07:00 to 23:00 in 32 half-hours.
struct Roostermaten {
    double halfuur = 30;
    double dagbreedte = 124;

    static constexpr double kophoogte = 40;        // the day header above the columns
    static constexpr double tijdkolombreedte = 54; // the hours at the left
    static constexpr qint64 eersteMinuut = 420;    // 07:00, the top of a column
    static constexpr qint64 eindMinuut = 1380;     // 23:00; no slot begins here
    static constexpr qint64 slotlengte = 30;
    static constexpr qint64 aantalSlots = 32;

    // From the size of the grid area: the half-hours fill the height and the days share the width,
    // but never below 30 and 124 points, so a small window scrolls instead.
    static Roostermaten uitRuimte(double breedte, double hoogte);

    // How far minute `minuut` of the day lies below the top of a column; not clamped, so a minute
    // before 07:00 gives a negative number.
    double yVanMinuut(qint64 minuut) const;
    double hoogteVanDuur(qint64 minuten) const;
    double kolomhoogte() const { return aantalSlots * halfuur; }
    // The seven columns and the time column.
    double inhoudsbreedte() const { return 7 * dagbreedte + tijdkolombreedte; }
    // The begin minute of the slot that y (from the column's top) falls in; nothing outside the grid.
    std::optional<qint64> slotOp(double y) const;

    bool operator==(const Roostermaten&) const = default;
};
