/*
 * Makes a line edit whose look comes wholly from one style sheet, filled in with palette colours
 * and a radius taken from the height. The caller gets it without a parent and has to place it in a
 * layout.
 */
#include "Tarsendo/Tekenen/Tekeningnaamveld.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QAction>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Alpha goes in as a fraction, so opaque black becomes "rgba(0, 0, 0, 1)".
QString cssKleur(const QColor& kleur) {
    return u"rgba(%1, %2, %3, %4)"_s.arg(kleur.red())
        .arg(kleur.green())
        .arg(kleur.blue())
        .arg(kleur.alphaF());
}

} // namespace

QLineEdit* tekeningnaamveld(const QString& plaatshouder, int hoogte) {
    auto* veld = new QLineEdit;
    veld->setAccessibleName(u"Naam"_s);
    veld->setPlaceholderText(plaatshouder);
    veld->setFixedHeight(hoogte);
    veld->setStyleSheet(
        u"QLineEdit { background: %1; border: 1px solid %2; border-radius: %3px; "
        u"padding: 0px 7px; color: %4; }"_s.arg(cssKleur(Palet::kaartvlak()), cssKleur(Palet::randlijn()))
            .arg(hoogte / 2)
            .arg(cssKleur(Palet::primair())));
    // Qt's own clear button shows exactly while there is text.
    veld->setClearButtonEnabled(true);
    // The clear button is an action of the field that exists only once it is enabled, so this loop
    // has to come after that call.
    for (QAction* actie : veld->actions()) {
        actie->setToolTip(u"Wissen"_s);
        actie->setText(u"Wissen"_s);
    }
    return veld;
}
