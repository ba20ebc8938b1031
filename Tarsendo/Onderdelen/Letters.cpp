#include "Tarsendo/Onderdelen/Letters.h"

using namespace Qt::StringLiterals;

namespace Letters {

QFont systeem(qreal grootte, QFont::Weight gewicht) {
    QFont f(u"Noto Sans"_s);
    f.setFamilies({u"Noto Sans"_s, u"DejaVu Sans"_s});
    f.setPixelSize(qMax(1, qRound(grootte)));
    f.setWeight(gewicht);
    return f;
}

QFont stijl(Stijl stijl, QFont::Weight gewicht, bool mono, qreal spatiering) {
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
    if (mono) {
        f.setFamilies({u"DejaVu Sans Mono"_s, u"Noto Sans Mono"_s});
        f.setStyleHint(QFont::Monospace);
    }
    if (spatiering != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spatiering);
    return f;
}

} // namespace Letters
