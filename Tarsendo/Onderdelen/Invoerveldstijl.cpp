/*
 * Styles a line edit as a capsule by means of a style sheet. The palette's colours are written
 * into the sheet as text, so a field keeps them until it is styled again.
 */
#include "Tarsendo/Onderdelen/Invoerveldstijl.h"

#include "Tarsendo/Onderdelen/Palet.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QString css(const QColor& kleur) {
    // The alpha is written as a fraction from 0 to 1: opaque black becomes "rgba(0, 0, 0, 1)".
    return u"rgba(%1, %2, %3, %4)"_s.arg(kleur.red())
        .arg(kleur.green())
        .arg(kleur.blue())
        .arg(kleur.alphaF());
}

} // namespace

void invoerveldstijl(QLineEdit* veld, const QFont& letters) {
    veld->setFont(letters);
    veld->setFixedHeight(30);
    veld->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The radius is half the fixed height of 30. The border is 1 pixel with and without focus, so
    // the text does not shift.
    veld->setStyleSheet(u"QLineEdit { background: %1; border: 1px solid %2; border-radius: 15px; "
                        u"padding: 0px 14px; color: %3; } QLineEdit:focus { border: 1px solid %4; } "
                        u"QLineEdit:disabled { color: %5; }"_s.arg(
                            css(Palet::quinair()), css(Palet::quaternair()), css(Palet::primair()),
                            css(Palet::systeemaccent()), css(Palet::tertiair())));
}

void wachtwoordveldstijl(QLineEdit* veld, const QFont& letters) {
    invoerveldstijl(veld, letters);
    veld->setEchoMode(QLineEdit::Password);
}
