#include "Tarsendo/Leerlingen/NieuwKenmerk.h"

NieuwKenmerk::NieuwKenmerk(Bewaar bewaar, QWidget* ouder) : QDialog(ouder), m_bewaar(std::move(bewaar)) {}

NieuwKenmerk* NieuwKenmerk::open(QWidget* ouder, Bewaar bewaar) {
    auto* blad = new NieuwKenmerk(std::move(bewaar), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->QDialog::open();
    return blad;
}
