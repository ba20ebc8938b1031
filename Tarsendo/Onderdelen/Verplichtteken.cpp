/*
 * Sets up the asterisk label entirely in its constructor: font, colour, spoken name and size
 * policy.
 */
#include "Tarsendo/Onderdelen/Verplichtteken.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

using namespace Qt::StringLiterals;

Verplichtteken::Verplichtteken(QWidget* ouder) : QLabel(u"*"_s, ouder) {
    setFont(Letters::body(QFont::Bold));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Palet::rood());
    setPalette(p);
    setAccessibleName(u"verplicht"_s);
    // Fixed both ways, so a layout doesn't stretch it beyond its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
