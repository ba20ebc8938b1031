#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Administratie/Administratie.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// What the activities screen hands every calendar chip: its store, the activity it lights up, and
// what editing, deleting and renaming one activity mean there.
struct Kalenderacties {
    QPointer<Administratie> administratie = {};
    std::optional<QString> lichtOp = {};
    std::function<void(const Activiteit&)> wijzig = {};
    std::function<void(const Activiteit&)> verwijder = {};
    std::function<void(const Activiteit&)> hernoem = {};
};
