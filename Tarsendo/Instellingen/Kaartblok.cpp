/*
 * Paints a rounded, outlined card behind the widgets placed in its vertical layout.
 */
#include "Tarsendo/Instellingen/Kaartblok.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>
#include <QVBoxLayout>

Kaartblok::Kaartblok(int tussenruimte, QWidget* ouder) : QFrame(ouder) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(14, 12, 14, 12);
    kolom->setSpacing(tussenruimte);
}

void Kaartblok::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Drawn half a pixel inwards on each side, so the outline is not cut at the widget's edge.
    Vorm::afgerond(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, Palet::kaartvlak(),
                   Palet::randlijn());
}
