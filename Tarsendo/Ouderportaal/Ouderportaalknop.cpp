/*
 * A toolbar button that opens the preview sheet for one fixed pupil, leaving the work to
 * Ouderportaalblad.
 */
#include "Tarsendo/Ouderportaal/Ouderportaalknop.h"

#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Ouderportaal/Ouderportaalblad.h"

using namespace Qt::StringLiterals;

Ouderportaalknop::Ouderportaalknop(Administratie& administratie, const QString& leerlingId, QWidget* ouder)
    : Balkknop(tekst, u"eye"_s, ouder) {
    setObjectName(u"ouderportaal"_s);
    setToolTip(platteTip(hulp));
    // The id is copied, but the store is held by address and must outlive the button's clicks.
    connect(this, &QAbstractButton::clicked, this,
            [this, a = &administratie, leerlingId] { open(*a, leerlingId, this); });
}

QDialog* Ouderportaalknop::open(Administratie& administratie, const QString& leerlingId, QWidget* vanaf) {
    return Ouderportaalblad::open(administratie, leerlingId, vanaf);
}
