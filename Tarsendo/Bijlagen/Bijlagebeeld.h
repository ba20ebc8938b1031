#pragma once

#include <QByteArray>
#include <QFuture>
#include <QImage>

#include <optional>

// Images made fit to be attached: reduced, flattened on white and written as JPEG.
namespace Bijlagebeeld {

// What the decoder may take for one image, in megabytes: a photo of 8000 by 8000 pixels fits.
inline constexpr int toewijzingslimiet = 256;

// The image drawn on white, scaled so that its longer side is at most `langsteZijde` (never
// enlarged, sides rounded), as JPEG of `kwaliteit` (0 to 1); nothing for a null image or when the
// encoding fails (also known as `verkleindeJpegdata`).
std::optional<QByteArray> verkleindeJpegdata(const QImage& beeld, int langsteZijde, double kwaliteit);
// Decodes the data within the allocation limit and gives it as the stored attachment image (2200
// pixels, quality 0.8); nothing when it does not decode.
std::optional<QByteArray> herschrijf(const QByteArray& data);

// A preview of stored data, made on a worker thread: the first image, turned upright by its
// orientation, its longer side at most max(1, ⌈px⌉) pixels (never enlarged), decoded within the
// allocation limit; data that holds no image but a PDF gives its first page at that size. A null
// image when neither reads.
QFuture<QImage> maakMiniatuur(const QByteArray& data, double px);

} // namespace Bijlagebeeld
