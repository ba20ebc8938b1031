#include "Tarsendo/Onderdelen/Vervaging.h"

#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

// One pass of a running-mean blur over the rows (or columns) of an 8-bit mask.
void vervaagLijnen(QImage& masker, int straal, bool rijen) {
    const int lijnen = rijen ? masker.height() : masker.width();
    const int lengte = rijen ? masker.width() : masker.height();
    const qsizetype stap = rijen ? 1 : masker.bytesPerLine();
    std::vector<uchar> lijn(static_cast<size_t>(lengte));
    const int breedte = 2 * straal + 1;
    for (int l = 0; l < lijnen; ++l) {
        uchar* begin = rijen ? masker.scanLine(l) : masker.bits() + l;
        for (int i = 0; i < lengte; ++i)
            lijn[size_t(i)] = begin[i * stap];
        int som = 0;
        for (int i = -straal; i <= straal; ++i)
            som += (i >= 0 && i < lengte) ? lijn[size_t(i)] : 0;
        for (int i = 0; i < lengte; ++i) {
            begin[i * stap] = uchar(som / breedte);
            const int uit = i - straal;
            const int in = i + straal + 1;
            som += (in < lengte ? lijn[size_t(in)] : 0) - (uit >= 0 ? lijn[size_t(uit)] : 0);
        }
    }
}

bool zelfdeKolom(const QImage& masker, int a, int b) {
    const uchar* bits = masker.constBits();
    const qsizetype regel = masker.bytesPerLine();
    for (int y = 0; y < masker.height(); ++y, bits += regel)
        if (bits[a] != bits[b])
            return false;
    return true;
}

// Copies the columns [van, van + aantal) of `bron` to `doel` from column `naar` on, `keer` times
// side by side.
void kopieerKolommen(const QImage& bron, int van, int aantal, QImage& doel, int naar, int keer = 1) {
    const uchar* uit = bron.constBits();
    uchar* in = doel.bits();
    for (int y = 0; y < bron.height(); ++y, uit += bron.bytesPerLine(), in += doel.bytesPerLine())
        for (int k = 0; k < keer; ++k)
            std::copy_n(uit + van, aantal, in + naar + k * aantal);
}

} // namespace

namespace Vervaging {

// Three box blurs in both directions come close to a Gaussian blur of deviation `sigma`. A column
// of the result depends only on the columns within three radii of it, so along a long run of equal
// columns (the straight middle of a capsule) every column comes out the same: the run is blurred
// shortened to what the ends need and widened again afterwards, with the same bytes as in full.
void vervaag(QImage& masker, qreal sigma) {
    const int straal = qMax(1, qRound((qSqrt(4 * sigma * sigma + 1) - 1) / 2));
    const int bereik = 3 * straal;
    const int midden = masker.width() / 2;
    int links = midden;
    while (links > 0 && zelfdeKolom(masker, links - 1, midden))
        --links;
    int rechts = midden;
    while (rechts + 1 < masker.width() && zelfdeKolom(masker, rechts + 1, midden))
        ++rechts;
    // Kept of the run: the column in its middle and the reach on both sides of it.
    const int weg = (rechts - links + 1) - (2 * bereik + 1);
    QImage kort = masker;
    if (weg > 0) {
        kort = QImage(masker.width() - weg, masker.height(), QImage::Format_Alpha8);
        kopieerKolommen(masker, 0, links + 2 * bereik + 1, kort, 0);
        kopieerKolommen(masker, rechts + 1, masker.width() - rechts - 1, kort, links + 2 * bereik + 1);
    }
    for (int keer = 0; keer < 3; ++keer) {
        vervaagLijnen(kort, straal, true);
        vervaagLijnen(kort, straal, false);
    }
    if (weg <= 0) {
        masker = kort;
        return;
    }
    const int vast = links + bereik; // the column standing for all the middle ones
    kopieerKolommen(kort, 0, vast + 1, masker, 0);
    kopieerKolommen(kort, vast, 1, masker, vast + 1, weg);
    kopieerKolommen(kort, vast + 1, kort.width() - vast - 1, masker, vast + 1 + weg);
}

} // namespace Vervaging
