#include "Tarsendo/Onderdelen/Langetekst.h"

#include <QEvent>

namespace {

// A column asks a few widths while it settles: its own, and those of its narrowest and widest sizes.
constexpr qsizetype onthouden = 4;

} // namespace

Langetekst::Langetekst(QWidget* ouder) : QLabel(ouder) {
    setWordWrap(true);
}

int Langetekst::heightForWidth(int breedte) const {
    if (m_gemeten != text()) {
        m_gemeten = text();
        m_hoogtes.clear();
    }
    for (const auto& [b, h] : std::as_const(m_hoogtes))
        if (b == breedte)
            return h;
    const int hoogte = QLabel::heightForWidth(breedte);
    if (m_hoogtes.size() == onthouden)
        m_hoogtes.removeFirst();
    m_hoogtes.append({breedte, hoogte});
    return hoogte;
}

void Langetekst::changeEvent(QEvent* gebeurtenis) {
    // Other letters or another style: every width measures anew.
    if (gebeurtenis->type() == QEvent::FontChange || gebeurtenis->type() == QEvent::StyleChange ||
        gebeurtenis->type() == QEvent::ContentsRectChange)
        m_hoogtes.clear();
    QLabel::changeEvent(gebeurtenis);
}
