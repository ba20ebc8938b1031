#pragma once

#include <QString>
#include <QtGlobal>

// The pure rules of an hour block's look: how many pupils it names, how far it grows under the
// pointer, and the strength of its tint, border and shadow. The drawing reads them; nothing here draws.
namespace Uurblokvorm {

// The radius of a block's corners.
inline constexpr double hoekstraal = 8;

// The pupils a block names, and the "+ n" line for the rest.
struct Namen {
    qint64 genoemd = 0;
    qint64 rest = 0; // 0: no "+ n" line

    // "+ 3"; empty without a rest.
    QString restregel() const;
    bool operator==(const Namen&) const = default;
};
// By the height of one hour (two slots), whatever the hour's length; a group hour's subject line
// takes one name's place. Under the pointer every pupil is named.
Namen namen(double halfuur, qint64 aantal, bool groepsuur, bool zweeft);

// The lowest a block may be under the pointer, so every name fits: 14 × c + 58, plus 26 for a group
// hour. Not under the pointer the block is just as high as its hour lasts.
double minimumHoogte(qint64 aantal, bool groepsuur);
// The block's height: the hour's length, grown to the minimum under the pointer.
double hoogte(double duurHoogte, qint64 aantal, bool groepsuur, bool zweeft);

// The lines of the subject and the place: more under the pointer.
int vakregels(bool zweeft);
int plaatsregels(bool zweeft);

// Opacity of the tint over the panel colour.
double tintdekking(bool wordtGemikt, bool zweeft);

struct Rand {
    enum class Kleur { tint, accent, lijn };
    Kleur kleur = Kleur::lijn;
    double dekking = 1; // of the tint; the accent and line colours are drawn as they are
    double breedte = 1;

    bool operator==(const Rand&) const = default;
};
// A drag over the block wins over the hour being edited, which wins over the pointer.
Rand rand(bool wordtGemikt, bool wordtBewerkt, bool zweeft);

struct Schaduw {
    double dekking = 0.04;
    double straal = 2;
    double verschuiving = 1;

    bool operator==(const Schaduw&) const = default;
};
Schaduw schaduw(bool zweeft);

} // namespace Uurblokvorm
