/*
 * Makes the chooser on the heap and returns at once: `open()` does not wait for the teacher's
 * choice.
 */
#include "Tarsendo/Repertoire/Repertoirekiezers.h"

#include "Tarsendo/Repertoire/Repertoirekiezer.h"

QDialog* Repertoirekiezers::open(Administratie&, Repertoirekiezerinvoer invoer, QWidget* ouder) {
    auto* blad = new Repertoirekiezer(std::move(invoer), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}
