#pragma once

#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"

#include <QSet>

#include <functional>

// What a main window can do now, for the menu bar: an empty action is absent, and its menu item
// is disabled; an area in `dicht` is shown closed, so its menu item is disabled too.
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
    QSet<Zijbalkkeuze> dicht;
};
