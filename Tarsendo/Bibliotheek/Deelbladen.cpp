/*
 * Opens the sheet without blocking, so the caller goes on at once; the returned pointer holds only
 * until it closes.
 */
#include "Tarsendo/Bibliotheek/Deelbladen.h"

#include "Tarsendo/Bibliotheek/Deelblad.h"

QDialog* Deelbladen::open(Administratie& administratie, const Deelstuk& stuk,
                          const std::optional<Leerling>& leerling, QWidget* ouder) {
    auto* blad = new Deelblad(administratie, stuk, leerling, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->open();
    return blad;
}
