#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Drawings as they are stored, in points of the drawing's own space.
namespace Tekening {

inline const QString inhoudstype = QStringLiteral("application/octet-stream");
// The least size of a drawing's image.
inline constexpr QSizeF canvas{1366, 920};
inline constexpr double margeOpzij = 44; // left and right of the drawn content
inline constexpr double margeBovenOnder = 52;

// No drawing the sheet makes reaches this far from its corner, in points, nor has a stroke this wide:
// a position or width read from a stroke file is held within it (`begrensd`), so a damaged file can
// neither ask for a picture of gigabytes nor put a number out of range into the painting.
inline constexpr double verste = 100'000;
// Far above what the sheet ever makes (a page full of writing holds some tens of thousands of points,
// a few megabytes): a drawing file that holds more is not read, since reading and painting it would
// take gigabytes and minutes. The size is judged before anything is read.
inline constexpr qsizetype grootsteBestand = qsizetype(16) << 20;
inline constexpr qsizetype meestePunten = 250'000; // points and strokes together, in either file
inline bool isTeGroot(const QByteArray& data) {
    return data.size() > grootsteBestand;
}
// The twin names every value of a point, and a position the drawing holds in a few digits may come
// out of its transform in seventeen: so its bound follows from the points a drawing may have, each at
// the most a twin writes for it, and every drawing within the bounds above has a twin within this one.
// The longest number JSON writes ("-2.2250738585072014e-308") and a point's keys with its punctuation
// (`{"breedte":,"dekking":,"druk":,"tijd":,"x":,"y":},`); a stroke without points takes less.
inline constexpr qsizetype langsteGetal = 24;
inline constexpr qsizetype tweelingpuntZonderGetallen = 50;
inline constexpr qsizetype grootsteTweeling =
    meestePunten * (tweelingpuntZonderGetallen + 6 * langsteGetal) + 1024; // 46.3 MiB
inline bool isTeGroteTweeling(const QByteArray& data) {
    return data.size() > grootsteTweeling;
}
// `waarde` within ±`verste`; 0 for a value that is no number.
double begrensd(double waarde);

// The image of a drawing: the canvas, widened where the content (with its margin) reaches outside it.
QRectF beeldgrenzen(const QRectF& inhoud);

} // namespace Tekening
