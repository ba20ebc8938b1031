#include "Tarsendo/Leerlingen/Persoonlijkblok.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"

Persoonlijkblok::Persoonlijkblok(Leerlingkopie& kopie, QWidget* ouder) : QWidget(ouder), m_kopie(kopie) {}
