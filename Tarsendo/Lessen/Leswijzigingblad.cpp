#include "Tarsendo/Lessen/Leswijzigingblad.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Lessen/Afwezigheidsblad.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace Leswijzigingblad {

QDialog* maak(Administratie& administratie, const Leswijzigingverzoek& verzoek, QWidget* ouder) {
    if (const auto* afwezig = std::get_if<Leswijzigingverzoek::Afwezig>(&verzoek.geval))
        return new Afwezigheidsblad(administratie, afwezig->dag, afwezig->alleen, ouder);
    // Moving a whole day comes here once that sheet is built.
    return Schermregister::standinblad(u"Lessen verplaatsen"_s, 560, ouder);
}

} // namespace Leswijzigingblad
