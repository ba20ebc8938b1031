#include "Tarsendo/Leerlingen/Leerlingkopie.h"

Leerlingkopie::Leerlingkopie(Leerling leerling, QObject* ouder)
    : QObject(ouder), m_leerling(std::move(leerling)) {}

void Leerlingkopie::zet(Leerling leerling) {
    if (leerling == m_leerling)
        return;
    m_leerling = std::move(leerling);
    emit gewijzigd();
}

void Leerlingkopie::wijzig(const std::function<void(Leerling&)>& wijziging) {
    Leerling nieuw = m_leerling;
    wijziging(nieuw);
    zet(std::move(nieuw));
}
