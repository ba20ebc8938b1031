/*
 * Turns stored or chosen image data into a reduced JPEG or into a preview for the screen. For the
 * JPEG, `herschrijf` decodes and `verkleindeJpegdata` scales and encodes, which also works on a
 * picture that is already decoded. For the preview, a worker thread tries the image decoder first
 * and then the first page of a PDF. Failure comes back as an empty optional or a null image.
 */
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"

#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Kern/Materiaal/Bijlagesoort.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPdfDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

std::optional<QByteArray> Bijlagebeeld::verkleindeJpegdata(const QImage& beeld, int langsteZijde,
                                                           double kwaliteit) {
    if (beeld.isNull() || langsteZijde <= 0)
        return std::nullopt;
    const int langste = std::max(beeld.width(), beeld.height());
    // The cap at 1 keeps small pictures at their own size. With a limit of 2200, 4400 by 1100
    // gives 0.5 and so 2200 by 550.
    const double schaal = std::min(1.0, double(langsteZijde) / langste);
    // A very thin picture would round to nothing: 5000 by 1 at a limit of 2200 gives a height of
    // 0.44. A canvas with a zero side is a null image, hence the minimum of 1.
    const QSize maat(std::max(1, int(std::lround(beeld.width() * schaal))),
                     std::max(1, int(std::lround(beeld.height() * schaal))));
    QImage doek(maat, QImage::Format_RGB32);
    if (doek.isNull())
        return std::nullopt;
    // JPEG has no transparency: what shows through becomes white, not black.
    doek.fill(Qt::white);
    {
        // The inner block ends the painter before the encoder reads the canvas.
        QPainter schilder(&doek);
        schilder.setRenderHint(QPainter::SmoothPixmapTransform);
        schilder.drawImage(QRect(QPoint(0, 0), maat), beeld);
    }
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, "jpeg");
    schrijver.setQuality(int(std::lround(std::clamp(kwaliteit, 0.0, 1.0) * 100)));
    if (!schrijver.write(doek) || uit.isEmpty())
        return std::nullopt;
    return uit;
}

std::optional<QByteArray> Bijlagebeeld::herschrijf(const QByteArray& data) {
    QByteArray kopie = data;
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    lezer.setAllocationLimit(toewijzingslimiet);
    // The orientation has to be applied to the pixels here, because the fresh canvas takes over no
    // orientation tag and a turned photo would stay on its side.
    lezer.setAutoTransform(true);
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return std::nullopt;
    return verkleindeJpegdata(beeld, Bijlagesoort::langsteZijde, Bijlagesoort::kwaliteit);
}

namespace {

// Big enough for any card or sheet; a NaN or a huge request cannot overflow the size.
constexpr int grootsteMiniatuur = 8192;

// Shrinks only: 400 by 300 within 200 gives 200 by 150, while 100 by 50 stays as it is.
QSize binnen(QSize maat, int grootste) {
    if (std::max(maat.width(), maat.height()) <= grootste)
        return maat;
    const QSize kleiner = maat.scaled(grootste, grootste, Qt::KeepAspectRatio);
    return {std::max(1, kleiner.width()), std::max(1, kleiner.height())};
}

QImage eersteBladzijde(const QByteArray& data, int grootste) {
    QByteArray kopie = data;
    // Declared before the document so that it is destroyed after it; the document reads from this
    // buffer while rendering.
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return {};
    const QSizeF punten = document.pagePointSize(0);
    if (punten.isEmpty())
        return {};
    // A page is measured in points, not pixels, so it is scaled up as well as down: 600 by 800
    // points at 400 gives 300 by 400 pixels.
    const QSize maat = punten.toSize().scaled(grootste, grootste, Qt::KeepAspectRatio);
    return document.render(0, QSize(std::max(1, maat.width()), std::max(1, maat.height())));
}

QImage miniatuur(QByteArray data, double px) {
    // NaN is tested first because it passes through the clamp and has no valid conversion to int.
    // 99.2 becomes 100, and -5 becomes 1.
    const int grootste = std::isnan(px) ? 1 : int(std::clamp(std::ceil(px), 1.0, double(grootsteMiniatuur)));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    lezer.setAllocationLimit(Bijlagebeeld::toewijzingslimiet);
    lezer.setAutoTransform(true);
    // The size is known before decoding, so a decoder that supports it can produce the smaller
    // picture directly. It is the size before turning, which does no harm: the limit is the same
    // for both sides.
    const QSize opgegeven = lezer.size();
    if (opgegeven.isValid() && !opgegeven.isEmpty())
        lezer.setScaledSize(binnen(opgegeven, grootste));
    QImage beeld = lezer.read();
    if (beeld.isNull()) {
        // The reader is done with the buffer; the PDF gets its own.
        if (Bestandstypen::isPdf(data))
            return eersteBladzijde(data, grootste);
        return {};
    }
    // A format that cannot decode smaller still stays within the size asked.
    const QSize maat = binnen(beeld.size(), grootste);
    if (maat != beeld.size())
        beeld = beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return beeld;
}

} // namespace

// The task holds its own copy of the arguments, so the caller's data may go away before the
// preview is ready.
QFuture<QImage> Bijlagebeeld::maakMiniatuur(const QByteArray& data, double px) {
    return QtConcurrent::run(miniatuur, data, px);
}
