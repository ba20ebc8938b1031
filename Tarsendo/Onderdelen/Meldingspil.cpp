#include "Tarsendo/Onderdelen/Meldingspil.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QCache>
#include <QHBoxLayout>
#include <QPainter>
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

} // namespace

Meldingspil::Meldingspil(int tussenruimte, QWidget* ouder) : QWidget(ouder) {
    m_rij = new QHBoxLayout(this);
    m_rij->setContentsMargins(gloedruimte + binnenruimteOpzij, gloedruimte + binnenruimteBovenOnder,
                              gloedruimte + binnenruimteOpzij, gloedruimte + binnenruimteBovenOnder);
    m_rij->setSpacing(tussenruimte);
    m_rij->setAlignment(Qt::AlignVCenter);
    m_rij->setSizeConstraint(QLayout::SetFixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRectF Meldingspil::capsulevak() const {
    return QRectF(rect()).adjusted(gloedruimte, gloedruimte, -gloedruimte, -gloedruimte);
}

bool Meldingspil::opCapsule(const QPointF& punt) const {
    return Vorm::capsule(capsulevak()).contains(punt);
}

// Two glows without offset, as the look asks: a close, strong one and a wide, faint one. They are
// drawn once per size and appearance; only the part outside the capsule shows.
const QImage& Meldingspil::gloed() {
    const qreal verhouding = devicePixelRatioF();
    const QColor groen = Palet::groen();
    const QString sleutel = QStringLiteral("%1x%2@%3 %4")
                                .arg(width())
                                .arg(height())
                                .arg(verhouding)
                                .arg(groen.name(QColor::HexArgb));
    if (sleutel == m_gloedsleutel)
        return m_gloed;
    m_gloedsleutel = sleutel;
    // Notices come and go with the same sizes (one per day shown, say): their glows are kept for all.
    static QCache<QString, QImage> gedeeld(24);
    if (const QImage* bewaard = gedeeld.object(sleutel)) {
        m_gloed = *bewaard;
        return m_gloed;
    }
    const QSize pixels = (QSizeF(size()) * verhouding).toSize();
    m_gloed = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_gloed.setDevicePixelRatio(verhouding);
    m_gloed.fill(Qt::transparent);
    const QPainterPath vorm = Vorm::capsule(capsulevak());
    QPainter schilder(&m_gloed);
    schilder.setRenderHint(QPainter::Antialiasing);
    struct Schaduw {
        qreal dekking;
        qreal straal;
    };
    for (const Schaduw schaduw : {Schaduw{0.55, 4}, Schaduw{0.35, 14}}) {
        QImage masker(pixels, QImage::Format_Alpha8);
        masker.setDevicePixelRatio(verhouding);
        masker.fill(Qt::transparent);
        {
            QPainter vormschilder(&masker);
            vormschilder.setRenderHint(QPainter::Antialiasing);
            vormschilder.fillPath(vorm, Qt::black);
        }
        // A shadow's radius is about twice the deviation of its blur.
        vervaag(masker, schaduw.straal / 2 * verhouding);
        QImage kleur(pixels, QImage::Format_ARGB32_Premultiplied);
        kleur.setDevicePixelRatio(verhouding);
        kleur.fill(Vorm::metDekking(groen, schaduw.dekking));
        {
            QPainter kleurschilder(&kleur);
            kleurschilder.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            kleurschilder.drawImage(0, 0, masker);
        }
        schilder.drawImage(0, 0, kleur);
    }
    schilder.setCompositionMode(QPainter::CompositionMode_Clear);
    schilder.fillPath(vorm, Qt::transparent);
    schilder.end();
    gedeeld.insert(sleutel, new QImage(m_gloed));
    return m_gloed;
}

void Meldingspil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.drawImage(0, 0, gloed());
    // A translucent window-coloured fill stands in for the glass; the rim keeps it apart from what
    // lies behind it in both appearances.
    const QRectF vak = capsulevak().adjusted(0.5, 0.5, -0.5, -0.5);
    Vorm::capsule(schilder, vak, Vorm::metDekking(Palet::kaartvlak(), 0.86),
                  Vorm::metDekking(Palet::primair(), Palet::donker() ? 0.22 : 0.12), 0.5);
}
