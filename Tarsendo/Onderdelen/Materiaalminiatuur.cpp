/*
 * Sorts a piece of material by its type string and shows the matching child widget at the
 * miniature's own fixed size. The constructor asks soortVan once and keeps the answer, so the kind
 * does not change later; symboolVan is asked just for pieces that are neither a drawing nor an
 * image.
 */
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"

#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"

using namespace Qt::StringLiterals;

namespace {
// The symbol stays this size on a tile of any size.
constexpr qreal symboolmaat = 14;
constexpr qreal tegelstraal = 7;
} // namespace

Materiaalminiatuur::Soort Materiaalminiatuur::soortVan(const QString& soort) {
    if (soort == Eigenmateriaal::tekeningsoort)
        return Soort::tekening;
    // Matched by prefix and with regard to case: "image/png" is a picture, "Image/png" falls
    // through to the symbol.
    if (soort.startsWith(u"image/"))
        return Soort::beeld;
    return Soort::symbool;
}

QString Materiaalminiatuur::symboolVan(const QString& soort) {
    // A PDF only by equality: a type with parameters behind it is another file.
    if (soort == u"application/pdf")
        return u"doc.richtext"_s;
    if (soort.startsWith(u"audio/"))
        return u"waveform"_s;
    return u"doc"_s;
}

Materiaalminiatuur::Materiaalminiatuur(Administratie& administratie, const Materiaalstuk& stuk, QSize maat,
                                       const QString& lesId, QWidget* ouder)
    : QWidget(ouder), m_soort(soortVan(stuk.soort)) {
    setFixedSize(maat);
    switch (m_soort) {
    case Soort::beeld:
        m_inhoud = new Bijlagekaart(administratie, lesId, stuk.alsBijlage(), maat, this);
        break;
    case Soort::tekening:
        m_inhoud = new Tekeningkaart(administratie, lesId, stuk.id, maat, this);
        break;
    case Soort::symbool:
        m_inhoud = new Symbooltegel(symboolVan(stuk.soort), {maat.width(), symboolmaat, tegelstraal}, this);
        break;
    }
    // No layout manages the child, so it would not take the miniature's size by itself.
    m_inhoud->setFixedSize(maat);
}
