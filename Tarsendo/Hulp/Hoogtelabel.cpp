/*
 * Answers repeated height questions from a list of four widths in order of last use, and empties
 * it when the measurements no longer hold.
 */
#include "Tarsendo/Hulp/Hoogtelabel.h"

#include <QEvent>

#include <algorithm>

int Hoogtelabel::heightForWidth(int breedte) const {
    auto plek = std::find_if(m_hoogten.begin(), m_hoogten.end(),
                             [breedte](const std::pair<int, int>& h) { return h.first == breedte; });
    if (plek == m_hoogten.end()) {
        // The oldest entry makes way.
        plek = m_hoogten.end() - 1;
        *plek = {breedte, QLabel::heightForWidth(breedte)};
    }
    // With 300, 280, 260 stored, asking for 260 gives 260, 300, 280.
    std::rotate(m_hoogten.begin(), plek, plek + 1);
    return m_hoogten.front().second;
}

void Hoogtelabel::changeEvent(QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        // Emptied before the base class reacts, so nothing it triggers reads an old height.
        m_hoogten.fill({-1, 0});
        break;
    default:
        break;
    }
    QLabel::changeEvent(gebeurtenis);
}
