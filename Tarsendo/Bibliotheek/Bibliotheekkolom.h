#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QWidget>

#include <functional>
#include <optional>

class Administratie;

// The library column beside a lesson or an enrolment, to drag works from. Not built yet: a named
// stand-in that already takes what the record gives it.
class Bibliotheekkolom : public QWidget {
    Q_OBJECT

public:
    Bibliotheekkolom(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                     std::function<void()> naarBibliotheek, QWidget* ouder = nullptr);
};
