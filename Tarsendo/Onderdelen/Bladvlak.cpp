/*
 * Gives a sheet's middle a height that follows from its width, and fits a whole sheet to what its
 * layout asks.
 */
#include "Tarsendo/Onderdelen/Bladvlak.h"

#include <QLayout>

#include <limits>

Bladvlak::Bladvlak(QWidget* inhoud, QWidget* ouder)
    : Groeirolvlak(inhoud, std::numeric_limits<int>::max(), ouder) {
    QSizePolicy beleid(QSizePolicy::Expanding, QSizePolicy::Preferred);
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
}

void Bladvlak::pasBladAan(QWidget* blad) {
    QLayout* lagen = blad->layout();
    // Applies pending layout changes first, so the height asked below is the current one.
    lagen->activate();
    blad->resize(blad->width(), lagen->hasHeightForWidth() ? lagen->totalHeightForWidth(blad->width())
                                                           : lagen->totalSizeHint().height());
}
