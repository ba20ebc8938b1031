#include "Tarsendo/Bibliotheek/Deelbladen.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

QDialog* Deelbladen::open(Administratie&, const Deelstuk&, const std::optional<Leerling>&, QWidget* ouder) {
    QDialog* blad = Schermregister::standinblad(u"Delen"_s, 520, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}
