#include "Tarsendo/Leerlingen/Lesmomentbladen.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

namespace Lesmomentbladen {

namespace {

QDialog* open(QDialog* blad) {
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->open();
    return blad;
}

} // namespace

QDialog* kiezer(Administratie& administratie, const QStringList& inschrijvingIds, QWidget* ouder) {
    Q_UNUSED(administratie)
    Q_UNUSED(inschrijvingIds)
    return open(Schermregister::standinblad(
        Schermregister::bladnaam(HoofdSchermModel::Blad::Soort::lesmomentkiezer), 520, ouder));
}

QDialog* vraagblad(Administratie& administratie, const QSet<QString>& alleen, qint64 startjaar,
                   QWidget* ouder) {
    Q_UNUSED(administratie)
    Q_UNUSED(alleen)
    Q_UNUSED(startjaar)
    return open(Schermregister::standinblad(
        Schermregister::bladnaam(HoofdSchermModel::Blad::Soort::lesmomentvraagblad), 560, ouder));
}

} // namespace Lesmomentbladen
