#pragma once

#include <QList>

#include <functional>
#include <memory>

// The handle of a long-running watcher: it cancels the watcher's streams. Copies share one task;
// two handles are equal when they refer to the same task.
class Wachttaak {
public:
    Wachttaak();

    // Runs at cancellation, or at once when the task was cancelled already.
    void bijAnnuleren(std::function<void()> stap) const;
    // Runs the steps once; a second call does nothing.
    void annuleer() const;
    bool isGeannuleerd() const { return m_staat->geannuleerd; }
    // The watcher has ended by itself (its stream closed).
    void markeerGeeindigd() const { m_staat->geeindigd = true; }
    bool isGeeindigd() const { return m_staat->geeindigd; }

    bool operator==(const Wachttaak& ander) const { return m_staat == ander.m_staat; }

private:
    struct Staat {
        bool geannuleerd = false;
        bool geeindigd = false;
        QList<std::function<void()>> stappen;
    };
    std::shared_ptr<Staat> m_staat;
};
