/*
 * Turns seconds, zoom factors and waveform bins into the texts, bar rectangles and limits of a
 * trimming view, with functions that keep no state between calls.
 */
#include "Tarsendo/Opnames/Inkortmaat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Inkortmaat {

QString tijdtekst(double seconden) {
    // Counting in whole tenths lets the rounding carry into seconds and minutes: 59.96 gives 600
    // tenths and reads 1:00.0.
    const long long t = std::llround(std::max(seconden, 0.0) * 10);
    return u"%1:%2.%3"_s.arg(t / 600).arg((t / 10) % 60, 2, 10, QChar(u'0')).arg(t % 10);
}

QString zoomtekst(double zoom) {
    if (zoom < 1.05)
        return u"1×"_s;
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    // Rounding comes before the choice of a decimal: 1.96 becomes 20 tenths and reads 2×.
    const double tienden = std::round(zoom * 10);
    const QString getal = std::fmod(tienden, 10) == 0 ? nl.toString(qlonglong(tienden / 10))
                                                      : nl.toString(tienden / 10, 'f', 1);
    return getal + u'×';
}

QList<Staaf> staven(const QList<float>& golf, double breedte, double hoogte, double lengte, double begin,
                    double einde) {
    const qsizetype g = golf.size();
    if (g == 0)
        return {};
    const qsizetype n = std::max<qsizetype>(qsizetype(breedte * 0.25), 1);
    QList<Staaf> uit;
    uit.reserve(n);
    for (qsizetype m = 0; m < n; ++m) {
        const qsizetype a = m * g / n;
        // At least one bin per bar, even with more bars than bins: 3 bins over 10 bars give bar 1
        // the range 0 to 1.
        const qsizetype b = std::min(g, std::max((m + 1) * g / n, a + 1));
        const double piek = *std::max_element(golf.cbegin() + a, golf.cbegin() + b);
        const double h = std::max(piek * (hoogte - 8), 1.5);
        const double midden = (double(m) + 0.5) / double(n) * lengte;
        uit.append({QRectF(double(m) * 4, hoogte / 2 - h / 2, 2.8, h), midden >= begin && midden <= einde});
    }
    return uit;
}

double begrensBegin(double t, double einde) {
    // The outer maximum wins when the end lies under half a second: the begin then stays at 0.
    return std::max(std::min(std::max(t, 0.0), einde - kortsteStuk), 0.0);
}

double begrensEinde(double t, double begin, double lengte) {
    return std::min(std::max(std::min(t, lengte), begin + kortsteStuk), lengte);
}

double zoomverschuiving(double verschuiving, double anker, double oud, double nieuw, double zichtbreedte) {
    if (oud <= 0)
        return 0;
    // Offset 0, anchor 100, width 200 to 400: the point moves to 200, so the offset becomes 100.
    const double plek = (verschuiving + anker) / oud * nieuw - anker;
    return std::clamp(plek, 0.0, std::max(nieuw - zichtbreedte, 0.0));
}

} // namespace Inkortmaat
