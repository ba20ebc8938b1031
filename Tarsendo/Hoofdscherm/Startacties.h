#pragma once

#include <QString>

#include <functional>

// What the getting-started steps can ask of the main window: open a sheet or go to a place. The
// window fills them with its own actions and hands them to its sidebar.
struct Startacties {
    using Actie = std::function<void()>;

    Actie nieuweLeerling;
    Actie importeren;
    Actie nieuwLesmoment;
    std::function<void(const QString& academieId)> vakkenKiezen;
    Actie weekrooster;
    Actie voorlopigLesrooster;
    Actie lesmomentenOpvragen;
    Actie academies;
    Actie activiteiten;
};
