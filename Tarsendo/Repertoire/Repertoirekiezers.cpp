#include "Tarsendo/Repertoire/Repertoirekiezers.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

QDialog* Repertoirekiezers::open(Administratie&, Repertoirekiezerinvoer invoer, QWidget* ouder) {
    QDialog* blad = Schermregister::standinblad(u"Op het repertoire zetten"_s, 520, ouder);
    // The chooser's title line, so the works it was opened for can be seen.
    blad->setProperty("werken", invoer.werken);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}
