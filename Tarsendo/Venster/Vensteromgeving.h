#pragma once

#include "Tarsendo/Instellingen/Instelling.h"

#include <QString>

#include <functional>
#include <optional>

class Opnamebalie;
class Toegangsboek;

// What a main window hands down to the views it shows: the account book and its navigation
// actions. Outside a main window every action does nothing.
struct Vensteromgeving {
    Toegangsboek* toegangsboek = nullptr;
    // The window's recording desk; none outside a main window.
    Opnamebalie* opnamebalie = nullptr;
    // Shows the week timetable.
    std::function<void()> naarWeekrooster = [] {};
    // Shows the activities, singling out the one with this id.
    std::function<void(const std::optional<QString>&)> naarActiviteiten = [](const std::optional<QString>&) {
    };
    // Shows the settings on that page, at the anchor.
    std::function<void(Instelling, const std::optional<QString>&)> naarInstelling =
        [](Instelling, const std::optional<QString>&) {};
    // Shows the pupil with this id.
    std::function<void(const QString&)> naarLeerling = [](const QString&) {};
    // Shows the recitals with this one chosen.
    std::function<void(const QString&)> naarToonmoment = [](const QString&) {};
};
