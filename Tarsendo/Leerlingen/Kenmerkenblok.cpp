#include "Tarsendo/Leerlingen/Kenmerkenblok.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"

Kenmerkenblok::Kenmerkenblok(Leerlingkopie& kopie, std::function<void()> toon,
                             std::function<void(Verwijdering)> vraagVerwijdering, QWidget* ouder)
    : QWidget(ouder)
    , m_kopie(kopie)
    , m_toon(std::move(toon))
    , m_vraagVerwijdering(std::move(vraagVerwijdering)) {}
