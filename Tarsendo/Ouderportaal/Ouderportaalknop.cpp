#include "Tarsendo/Ouderportaal/Ouderportaalknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

Ouderportaalknop::Ouderportaalknop(Administratie& administratie, const QString& leerlingId, QWidget* ouder)
    : Balkknop(tekst, u"eye"_s, ouder) {
    setObjectName(u"ouderportaal"_s);
    setToolTip(platteTip(hulp));
    connect(this, &QAbstractButton::clicked, this,
            [this, a = &administratie, leerlingId] { open(*a, leerlingId, window()); });
}

QDialog* Ouderportaalknop::open(Administratie&, const QString&, QWidget* ouder) {
    QDialog* blad = Schermregister::standinblad(u"Ouderportaal"_s, 560, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}
