#pragma once

#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QWidget>

#include <functional>

class Leerlingkopie;

// The "Kenmerken" card: the working copy's characteristics with period and status. Adding and the
// deletion question belong to the host: `toon` opens its sheet, `vraagVerwijdering` asks.
class Kenmerkenblok : public QWidget {
    Q_OBJECT
public:
    Kenmerkenblok(Leerlingkopie& kopie, std::function<void()> toon,
                  std::function<void(Verwijdering)> vraagVerwijdering, QWidget* ouder = nullptr);

private:
    Leerlingkopie& m_kopie;
    std::function<void()> m_toon;
    std::function<void(Verwijdering)> m_vraagVerwijdering;
};
