#pragma once

#include <QLabel>

#include <array>
#include <utility>

// A word-wrapped label that keeps the heights it measured for a few widths until its font or margins
// change (its text is set once): the help's card list lays out every shown row's labels again each
// time typing brings a row, takes one away or unfolds one, and measuring a wrapped text means
// shaping it anew.
class Hoogtelabel : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int breedte) const override;

protected:
    void changeEvent(QEvent* gebeurtenis) override;

private:
    // Width and height, the latest first; a width of -1 is no entry.
    mutable std::array<std::pair<int, int>, 4> m_hoogten{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
};
