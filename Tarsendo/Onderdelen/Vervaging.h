#pragma once

#include <QImage>

namespace Vervaging {

// Blurs an 8-bit mask (`QImage::Format_Alpha8`) in place with three box blurs in both directions,
// close to a Gaussian blur of deviation `sigma` pixels; outside the mask counts as empty.
void vervaag(QImage& masker, qreal sigma);

} // namespace Vervaging
