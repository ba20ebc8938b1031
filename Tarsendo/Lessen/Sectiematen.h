#pragma once

#include "Tarsendo/Lessen/Daglijstmodel.h"

#include <QHash>

#include <optional>

class QLayout;

// The heights of the parts of the day list's sections, measured on sections built, by the shape of an
// hour's header and of a row: the same shape takes the same height whatever its texts, so a section
// not built yet can take the room it will need.
class Sectiematen {
public:
    // A section's room above and under its parts.
    static constexpr int boven = 8;
    static constexpr int onder = 6;

    // The height `sectie` will have built; none while a part of its shape was never measured, or
    // where a text wraps with the width.
    std::optional<int> hoogte(const Daglijstmodel::Sectie& sectie,
                              const std::optional<QString>& selectie) const;
    // Measures the parts of a built section: `lagen` holds the time column, then the header, the text
    // in place of rows if any and the rows.
    void meet(const Daglijstmodel::Sectie& sectie, QLayout* lagen, const std::optional<QString>& selectie);
    void wis();

private:
    int m_tijd = -1;
    QHash<int, int> m_koppen;
    QHash<int, int> m_rijen;
};
