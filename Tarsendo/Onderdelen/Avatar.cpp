/*
 * Draws a round avatar and keeps decoded photos for the whole process. The widget's setters only
 * store a value and schedule a repaint; paintEvent then chooses between photo and initials and
 * works out the initials from the name each time. Fotobeelden stands apart from the widget: it
 * turns a key and its bytes into an image, which a caller can hand to the constructor or zetFoto.
 */
#include "Tarsendo/Onderdelen/Avatar.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

QString initialen(QStringView naam) {
    QList<QStringView> woorden;
    qsizetype begin = -1;
    // Runs one step past the end, where the end counts as white space, so the last word is closed
    // too: "Jan Peeters" gives the ranges 0 to 3 and 4 to 11. The size test comes first and keeps
    // naam[i] within bounds.
    for (qsizetype i = 0; i <= naam.size(); ++i) {
        const bool wit = i == naam.size() || naam[i].isSpace();
        if (wit && begin >= 0) {
            woorden << naam.mid(begin, i - begin);
            begin = -1;
        } else if (!wit && begin < 0) {
            begin = i;
        }
    }
    if (woorden.isEmpty())
        return u"?"_s;
    // Code points instead of QChars, so a character outside the basic plane is not cut in half.
    const QList<uint> eerste = woorden.first().toUcs4();
    QString uitkomst = QString::fromUcs4(reinterpret_cast<const char32_t*>(eerste.constData()), 1);
    if (woorden.size() >= 2) {
        // Signs before the first letter are skipped here, but not in the first word: "Jan (Piet)"
        // gives "JP". A last word without letters adds nothing.
        for (const uint teken : woorden.last().toUcs4()) {
            if (QChar::isLetter(char32_t(teken))) {
                uitkomst += QString::fromUcs4(reinterpret_cast<const char32_t*>(&teken), 1);
                break;
            }
        }
    }
    return uitkomst.toUpper();
}

Avatar::Avatar(const QString& naam, qreal maat, bool gekozen, QImage foto, QWidget* ouder)
    : QWidget(ouder), m_naam(naam), m_maat(maat), m_gekozen(gekozen), m_foto(std::move(foto)) {
    // Needs m_maat, which the initialiser list has already set; the size is fixed from then on.
    setFixedSize(sizeHint());
    setAccessibleName({}); // hidden from accessibility: the row names the pupil
}

void Avatar::zetNaam(const QString& naam) {
    m_naam = naam;
    update();
}

void Avatar::zetFoto(QImage foto) {
    m_foto = std::move(foto);
    update();
}

void Avatar::zetGekozen(bool gekozen) {
    m_gekozen = gekozen;
    update();
}

QColor Avatar::vulling() const {
    return m_gekozen ? Palet::avatarvlakGekozen() : Palet::avatarvlak();
}

QSize Avatar::sizeHint() const {
    return QSizeF(m_maat, m_maat).toSize();
}

void Avatar::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setRenderHint(QPainter::SmoothPixmapTransform);
    // The widget has whole pixels while m_maat may be a fraction, so the circle is centred: 28.5
    // gives a widget of 29 and a margin of 0.25.
    const QRectF vak((width() - m_maat) / 2, (height() - m_maat) / 2, m_maat, m_maat);
    QPainterPath cirkel;
    cirkel.addEllipse(vak);
    schilder.setClipPath(cirkel);
    if (!m_foto.isNull()) {
        // Scaled to fill, the overflow cut off.
        const QSizeF maat = QSizeF(m_foto.size()).scaled(vak.size(), Qt::KeepAspectRatioByExpanding);
        // A photo of 400 by 300 in a circle of 40 becomes 53.3 by 40 and loses about 6.7 on the
        // left and right to the clip path.
        schilder.drawImage(QRectF(vak.center() - QPointF(maat.width() / 2, maat.height() / 2), maat), m_foto);
        return;
    }
    schilder.fillPath(cirkel, vulling());
    QFont letters = Letters::systeem(lettergrootte(), QFont::DemiBold);
    // Sets the size in pixels, at least 1 because QFont refuses a pixel size of zero: an avatar of
    // 40 gives 15.6, so 16.
    letters.setPixelSize(qMax(1, qRound(lettergrootte())));
    letters.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    schilder.setFont(letters);
    schilder.setPen(Palet::avatartekst());
    schilder.drawText(vak, Qt::AlignCenter, initialen(m_naam));
}

namespace Fotobeelden {

namespace {
QHash<QString, QImage>& cache() {
    static QHash<QString, QImage> beelden;
    return beelden;
}
} // namespace

QImage beeld(const QString& sleutel, const QByteArray& data) {
    if (sleutel.isEmpty())
        return {};
    // A hit returns without looking at `data`, so a key must stand for one image only.
    if (auto it = cache().constFind(sleutel); it != cache().cend())
        return *it;
    QImage beeld;
    if (data.isEmpty() || !beeld.loadFromData(data))
        return {}; // nothing kept: the next drawing tries again
    cache().insert(sleutel, beeld);
    return beeld;
}

// When this is true, beeld gives the image even with empty data.
bool bevat(const QString& sleutel) {
    return cache().contains(sleutel);
}

} // namespace Fotobeelden
