#pragma once

#include "Kern/Basis/Wekker.h"

#include <QObject>

#include <chrono>
#include <functional>

// The untyped half of BewaarNaRust: the one pending wake-up, and the moments that ask for a save at
// once (the editor or its window hides, closes or stops being active; the application quits).
class Rustwachter : public QObject {
    Q_OBJECT

public:
    Rustwachter(std::chrono::milliseconds rust, Wekker& wekker, std::function<void()> bewaarNu);
    ~Rustwachter() override;

    // Saves at once when this object (an editor or its window) hides, closes or is deactivated.
    void volg(QObject* object);

    // Restarts the quiet time; a wake-up that was pending is dropped.
    void wacht();
    void stop();
    bool wachtend() const { return m_wekker.has_value(); }

    // Saves what every watcher still holds, when the session ends or the program is told to stop.
    static void bewaarAlles();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    std::chrono::milliseconds m_rust;
    Wekker& m_klok;
    std::function<void()> m_bewaarNu;
    std::optional<Wekker::Id> m_wekker;
};
