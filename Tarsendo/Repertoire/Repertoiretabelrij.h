#pragma once

#include <QString>

// One row of a pupil's repertoire table: one repertoire item as the table shows it, all as text.
struct Repertoiretabelrij {
    QString id; // the item's
    QString werkId;
    QString titel; // with the chosen parts after " · "
    QString componist;
    QString jaar; // the school year's short label, "2024-25"
    QString leerjaar;
    QString categorie;
    QString status;

    bool operator==(const Repertoiretabelrij&) const = default;
};
