#pragma once

#include "Kern/Klok.h"
#include "Kern/Slot.h"
#include "Tarsendo/Macslotvenster.h"
#include "Tarsendo/Systeemsignalen.h"

#include <memory>

class Voorkeuren;

// What the access gates of all main windows share: the app lock, its lock screen, the system's
// signals and whether the previous sign-in was restored in this run. One per launch.
class Poort {
public:
    // Without signals of its own it listens to the desktop's.
    explicit Poort(Voorkeuren& voorkeuren, std::unique_ptr<Systeemsignalen> signalen = {},
                   const Klok& klok = Klok::systeem());

    Slot slot;
    Macslotvenster slotvenster;
    // Set before the restore is awaited and never cleared: one restore per launch.
    bool hersteld = false;

    Systeemsignalen& signalen() { return *m_signalen; }

private:
    std::unique_ptr<Systeemsignalen> m_signalen;
};
