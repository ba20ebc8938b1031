#pragma once

#include <QString>

// How many of the plan's goals its items, works and attachments cover: the count line, where the
// goals come from, and the bar.
struct Dekkingafdruk {
    qint64 gedekt = 0;
    qint64 geteld = 0;
    QString soortwoord; // "leerplandoelen", "basiscompetenties" or "eindtermen"
    QString doelenbron;
    bool eigenFormulering = false; // some goal has the teacher's own wording: the footnote

    static inline const QString voetnoot =
        QStringLiteral("* Eigen formulering of eigen doel, niet de offici\u00EBle tekst.");

    // "12 van 30 leerplandoelen komen aan bod".
    QString telregel() const;
    // The covered share of the bar, 0 to 1; nothing counted counts as one.
    qreal deel() const;

    bool operator==(const Dekkingafdruk&) const = default;
};
