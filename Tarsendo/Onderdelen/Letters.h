#pragma once

#include <QFont>

// The text styles of the interface, in pixel sizes that match the layout's points.
namespace Letters {

enum class Stijl { body, callout, caption, caption2, headline, title3, title2 };

// `gelijkeCijfers` asks for digits of one width (counts, codes, dates that must line up); the
// interface font has them already, so the family stays the same.
QFont stijl(Stijl stijl, QFont::Weight gewicht = QFont::Normal, bool gelijkeCijfers = false,
            qreal spatiering = 0);
QFont systeem(qreal grootte, QFont::Weight gewicht = QFont::Normal);
// The style's size in the system's monospaced family, for times and codes that must line up.
QFont vasteBreedte(Stijl stijl);

inline QFont body(QFont::Weight g = QFont::Normal) {
    return stijl(Stijl::body, g);
}
inline QFont callout(QFont::Weight g = QFont::Normal) {
    return stijl(Stijl::callout, g);
}
inline QFont caption(QFont::Weight g = QFont::Normal) {
    return stijl(Stijl::caption, g);
}
inline QFont caption2(QFont::Weight g = QFont::Normal) {
    return stijl(Stijl::caption2, g);
}
// The small capitals of field labels and status pills: caption2, digits of one width, medium, widened.
inline QFont kleineKapitalen(qreal spatiering) {
    return stijl(Stijl::caption2, QFont::Medium, true, spatiering);
}

} // namespace Letters
