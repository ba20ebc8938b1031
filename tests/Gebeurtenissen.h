#pragma once

#include <QCoreApplication>

// Lets queued events and deferred calls run: `rondes` turns of the event loop.
inline void verwerkGebeurtenissen(int rondes = 10) {
    for (int i = 0; i < rondes; ++i)
        QCoreApplication::processEvents();
}
