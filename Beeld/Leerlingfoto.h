#pragma once

#include "Kern/Leerlingen/Leerlingfoto.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Gezichtzoeker;

// The image pipeline of a pupil's photo: any image file becomes a square JPEG of `maat` pixels, cut
// around the largest face (or the middle when there is none).
namespace Leerlingfoto {

// The longer side of the decoded image that the face search and the crop work on.
inline constexpr int werkmaat = 1200;

// The file name patterns of every image type `maak` decodes ("*.jpg", "*.png", …), in lower case.
QStringList bestandspatronen();

// The photo's JPEG bytes, or why there is none: no image (also when a step fails), an image larger
// than `grootsteZijde` or `meestePixels` by its header (refused before decoding), or data the reader
// cannot decode or that breaks off.
Uitkomst maak(const QByteArray& data, const Gezichtzoeker& zoeker);
// The largest face in pixels of the image, origin top-left; of equal areas the first listed wins.
std::optional<QRectF> zoekGezicht(const QImage& beeld, const Gezichtzoeker& zoeker);
// The square crop of an image of that size: about 2.2 face sizes around a point a tenth of the face
// height above the face's centre, kept inside the image; the centred square without a face.
QRect uitsnede(QSize beeld, const std::optional<QRectF>& gezicht);
// The image as JPEG at quality 80; nothing for a null image or when writing fails.
std::optional<QByteArray> alsJpeg(const QImage& beeld);

// `maak` with that finder, as the store takes it.
std::function<Uitkomst(const QByteArray&)> maker(std::shared_ptr<const Gezichtzoeker> zoeker);

} // namespace Leerlingfoto
