/*
 * Picks the dialog by the alternative that the request's variant holds, and leaves opening it to
 * the caller. Whatever is not an absence is read as a day move; std::get throws on any other
 * alternative, so a new kind needs its own branch.
 */
#include "Tarsendo/Lessen/Leswijzigingblad.h"

#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Dagverplaatsblad.h"

#include <QDialog>

namespace Leswijzigingblad {

QDialog* maak(Administratie& administratie, const Leswijzigingverzoek& verzoek, QWidget* ouder) {
    if (const auto* afwezig = std::get_if<Leswijzigingverzoek::Afwezig>(&verzoek.geval))
        return new Afwezigheidsblad(administratie, afwezig->dag, afwezig->alleen, ouder);
    return new Dagverplaatsblad(administratie, std::get<Leswijzigingverzoek::VerplaatsDag>(verzoek.geval).dag,
                                ouder);
}

} // namespace Leswijzigingblad
