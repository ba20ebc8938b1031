#include "Tarsendo/Bibliotheek/Partituurbladen.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

QDialog* Partituurbladen::open(Administratie&, const Partituurkeuze&, QWidget* ouder) {
    QDialog* blad = Schermregister::standinblad(u"Partituur bekijken"_s, 720, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}
