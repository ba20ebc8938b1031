#include "Tarsendo/Leerlingen/Notitieblok.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"

Notitieblok::Notitieblok(Leerlingkopie& kopie, QWidget* ouder) : QWidget(ouder), m_kopie(kopie) {}
