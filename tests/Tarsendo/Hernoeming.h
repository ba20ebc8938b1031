// A gate for a test's coroutine: `co_await Hernoeming{poort}` goes on once the test gives `poort` a new
// name, from the event loop, as a queued signal would. QCoro's own signal awaiter cannot wait for
// objectNameChanged: it queues the signal's arguments, and a private signal does not hand them all.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <coroutine>

struct Hernoeming {
    QPointer<QObject> poort;
    QMetaObject::Connection verbinding = {};

    bool await_ready() const noexcept { return !poort; }
    void await_suspend(std::coroutine_handle<> verder) {
        verbinding = QObject::connect(poort, &QObject::objectNameChanged, poort, [this, verder] {
            QObject::disconnect(verbinding);
            QTimer::singleShot(0, [verder] { verder.resume(); });
        });
    }
    void await_resume() const noexcept {}
};
