#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

QDialog* Portaaluitnodigingblad::open(Administratie&, const Leerling&,
                                      std::function<void(const QSet<QString>&)>, QWidget* ouder) {
    QDialog* blad = Schermregister::standinblad(u"Uitnodiging voor het ouderportaal"_s, 480, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}
