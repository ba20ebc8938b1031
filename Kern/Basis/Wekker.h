#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// Where the interface asks to be woken after a while (the quiet time of a save, the life of a notice);
// tests put in a wekker whose time they move on themselves.
class Wekker {
public:
    using Id = quint64;

    virtual ~Wekker() = default;

    // Runs `doe` once on the main thread after `wacht`; the answer cancels it.
    virtual Id na(std::chrono::milliseconds wacht, std::function<void()> doe) = 0;
    // Cancelling a wake-up that already ran, or an unknown one, does nothing.
    virtual void annuleer(Id id) = 0;
    // Its own steady time since it started: watchdogs measure silences on it, never on the wall clock.
    virtual std::chrono::milliseconds nu() const = 0;

    // The real one, on Qt's timers of the main thread.
    static Wekker& systeem();
};
