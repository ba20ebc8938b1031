#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// The measures of the trim sheet that need no display: the time texts, the bars of a waveform, the
// limits of the handles and the zoom.
namespace Inkortmaat {

// Handles stay this many seconds apart.
inline constexpr double kortsteStuk = 0.5;
inline constexpr double kleinsteZoom = 1;
inline constexpr double grootsteZoom = 20;

// "m:ss.t", rounded to the tenth (halves away from zero); below zero reads 0:00.0.
QString tijdtekst(double seconden);

// "1×" below 1.05, else the factor in Dutch with at most one decimal ("2×", "1,5×").
QString zoomtekst(double zoom);

struct Staaf {
    QRectF vlak;
    bool accent = false; // its middle lies in the part that is kept
    bool operator==(const Staaf&) const = default;
};

// The bars of `golf` (bins in 0…1) drawn `breedte` wide and `hoogte` high: one per 4 points, each the
// loudest of its bins, in the accent where its middle time lies within `begin`…`einde`. None for an
// empty `golf`.
QList<Staaf> staven(const QList<float>& golf, double breedte, double hoogte, double lengte, double begin,
                    double einde);

// Where the begin handle ends up for the time `t` under the pointer, and the end handle.
double begrensBegin(double t, double einde);
double begrensEinde(double t, double begin, double lengte);

// The scroll offset that keeps the content point under `anker` (points within the visible strip) in
// place when the content goes from `oud` to `nieuw` points wide, within 0 … nieuw − zichtbreedte.
double zoomverschuiving(double verschuiving, double anker, double oud, double nieuw, double zichtbreedte);

} // namespace Inkortmaat
