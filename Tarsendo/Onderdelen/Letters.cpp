#include "Tarsendo/Onderdelen/Letters.h"

#include <QFontDatabase>

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace Letters {

QFont systeem(qreal grootte, QFont::Weight gewicht) {
    QFont f(u"Noto Sans"_s);
    f.setFamilies({u"Noto Sans"_s, u"DejaVu Sans"_s});
    f.setPixelSize(qMax(1, qRound(grootte)));
    f.setWeight(gewicht);
    return f;
}

namespace {

QFont maakStijl(Stijl stijl, QFont::Weight gewicht, qreal spatiering) {
    qreal grootte = 13;
    switch (stijl) {
    case Stijl::body:
        grootte = 13;
        break;
    case Stijl::callout:
        grootte = 12;
        break;
    case Stijl::caption:
        grootte = 11;
        break;
    case Stijl::caption2:
        grootte = 10;
        break;
    case Stijl::headline:
        grootte = 13;
        gewicht = qMax(gewicht, QFont::Bold);
        break;
    case Stijl::title3:
        grootte = 15;
        break;
    case Stijl::title2:
        grootte = 17;
        break;
    }
    QFont f = systeem(grootte, gewicht);
    if (spatiering != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spatiering);
    return f;
}

} // namespace

QFont stijl(Stijl stijl, QFont::Weight gewicht, bool gelijkeCijfers, qreal spatiering) {
    // Noto Sans and DejaVu Sans draw every digit equally wide, so numbers line up in the interface
    // font itself; a monospaced family would look foreign beside it.
    Q_UNUSED(gelijkeCijfers);
    // One font per style: its copies share the font engine it found, where a new font looks it up
    // again at every text it draws (a table asks for a font per cell).
    thread_local std::map<std::tuple<Stijl, QFont::Weight, qreal>, QFont> gemaakt;
    const std::tuple sleutel{stijl, gewicht, spatiering};
    auto plek = gemaakt.find(sleutel);
    if (plek == gemaakt.end())
        plek = gemaakt.emplace(sleutel, maakStijl(stijl, gewicht, spatiering)).first;
    return plek->second;
}

QFont vasteBreedte(Stijl s) {
    thread_local std::map<Stijl, QFont> gemaakt;
    auto plek = gemaakt.find(s);
    if (plek == gemaakt.end()) {
        QFont letters = stijl(s);
        letters.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        letters.setStyleHint(QFont::Monospace);
        plek = gemaakt.emplace(s, letters).first;
    }
    return plek->second;
}

} // namespace Letters
