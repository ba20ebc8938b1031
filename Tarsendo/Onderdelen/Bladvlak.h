#pragma once

#include "Tarsendo/Onderdelen/Groeirolvlak.h"

// The middle of a sheet that is as tall as its content: where the sheet is lower than that (on a
// small or scaled screen, which makes the sheet smaller), the content keeps its height and scrolls,
// so no field or label is squeezed and the sheet's own buttons stay in view.
class Bladvlak : public Groeirolvlak {
    Q_OBJECT

public:
    explicit Bladvlak(QWidget* inhoud, QWidget* ouder = nullptr);

    // Gives `blad` the height its content asks at its width, also when that changed (a note shown or
    // hidden); the screen's room then makes it smaller where it does not fit. Without it a sheet
    // opens at two thirds of its screen, as Qt sizes a window that may get small.
    static void pasBladAan(QWidget* blad);

    // The sheet may give it less than its content: what does not fit scrolls.
    QSize minimumSizeHint() const override { return {0, 0}; }
};
