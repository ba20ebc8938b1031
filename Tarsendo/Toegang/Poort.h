#pragma once

#include "Kern/Account/Slot.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Toegang/Slotscherm.h"
#include "Tarsendo/Venster/Systeemsignalen.h"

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
    Slotscherm slotscherm;
    // Set before the restore is awaited and never cleared: one restore per launch.
    bool hersteld = false;

    Systeemsignalen& signalen() { return *m_signalen; }

private:
    std::unique_ptr<Systeemsignalen> m_signalen;
};
