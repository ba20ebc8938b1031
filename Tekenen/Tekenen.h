#pragma once

#include "Kern/Materiaal/Tekenstreken.h"
#include "Tekenen/Pentekening.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The drawing codec: between our drawing data (`Pentekening`) and the portable strokes.
namespace Tekenen {

// Fills the core's converter hooks with `strekenData` and `tekeningData`; called once at start.
void registreer();

// Drawing data to stroke JSON; nothing when the data is no drawing or a value cannot be written.
std::optional<QByteArray> strekenData(const QByteArray& data);
// The strokes with their transforms applied, empty ones kept; `versie` 1, no paper.
Tekenstreken streken(const Pentekening& tekening);
// Stroke JSON to drawing data; the version and the paper play no part.
std::optional<QByteArray> tekeningData(const QByteArray& json);
// Strokes without points are left out; every point square, upright and untransformed.
Pentekening tekening(const QList<Tekenstreken::Streek>& streken);

// Ink names both ways; a name not known is the pen.
QString inktnaam(Pentekening::Inkt inkt);
Pentekening::Inkt inkt(const QString& naam);

// "#RRGGBBAA" in upper case, each component rounded from min(c, 1) × 255, 0 at or below 0.
QString kleurtekst(const Pentekening::Kleur& kleur);
// "#" trimmed from both ends, then 6 or 8 hexadecimal digits (alpha FF with 6); else opaque black.
Pentekening::Kleur leesKleur(const QString& tekst);

} // namespace Tekenen
