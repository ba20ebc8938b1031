/*
 * Gives the viewer a Mediaspeler of its own and opens it; the returned pointer is valid only until
 * the sheet closes.
 */
#include "Tarsendo/Bibliotheek/Partituurbladen.h"

#include "Geluid/Mediaspeler.h"
#include "Tarsendo/Bibliotheek/Partituurkijker.h"

using namespace Qt::StringLiterals;

QDialog* Partituurbladen::open(Administratie& administratie, const Partituurkeuze& keuze, QWidget* ouder) {
    auto* blad = new Partituurkijker(administratie, keuze, std::make_unique<Mediaspeler>(), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->open();
    return blad;
}
