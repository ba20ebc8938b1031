#include "Tarsendo/Leerlingen/Contactblok.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"

Contactblok::Contactblok(Leerlingkopie& kopie, Administratie* administratie, QWidget* ouder)
    : QWidget(ouder), m_kopie(kopie), m_administratie(administratie) {}
