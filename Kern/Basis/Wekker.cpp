/*
 * Turns each request into a single-shot timer, kept in a table under a rising number until it
 * fires or is cancelled.
 */
#include "Kern/Basis/Wekker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace {

class Systeemwekker final : public Wekker {
public:
    Id na(std::chrono::milliseconds wacht, std::function<void()> doe) override {
        const Id id = ++m_laatste;
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        // The entry leaves the table before doe runs, so cancelling this id from inside doe finds
        // nothing. deleteLater, not delete, because the timer is still emitting and owns this
        // closure.
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, doe = std::move(doe)] {
            m_timers.remove(id);
            timer->deleteLater();
            doe();
        });
        m_timers.insert(id, timer);
        timer->start(wacht);
        return id;
    }

    void annuleer(Id id) override {
        // An unknown id takes out a null pointer, which skips the block.
        if (QPointer<QTimer> timer = m_timers.take(id)) {
            timer->stop();
            timer->deleteLater();
        }
    }

    std::chrono::milliseconds nu() const override {
        return std::chrono::milliseconds(m_sindsStart.elapsed());
    }

private:
    QElapsedTimer m_sindsStart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    Id m_laatste = 0;
    // The application object owns the timers; a QPointer turns null when it deletes them.
    QHash<Id, QPointer<QTimer>> m_timers;
};

} // namespace

Wekker& Wekker::systeem() {
    static Systeemwekker wekker;
    return wekker;
}
