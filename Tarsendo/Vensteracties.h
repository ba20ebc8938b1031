#pragma once

#include "Tarsendo/Zijbalkkeuze.h"

#include <functional>

// What a main window can do now, for the menu bar: an empty action is absent, and its menu item
// is disabled.
struct Vensteracties {
    using Actie = std::function<void()>;

    Actie nieuweLeerling;
    Actie nieuwLesmoment;
    Actie nieuweLosseLes;
    Actie nieuweActiviteit;
    Actie nieuwToonmoment;
    Actie nieuweAcademie;
    Actie lessenMailen;
    Actie activiteitenMailen;
    Actie importeren;
    Actie exporteren;
    Actie instellingen;
    Actie mijnAccount;
    Actie hulp;
    std::function<void(Zijbalkkeuze)> toon;
};
