// A gate for a test's coroutine: `co_await hernoeming(poort)` goes on once the test gives `poort` a new
// name, from the event loop (or once `poort` is gone). QCoro's own signal awaiter cannot wait for
// objectNameChanged: it queues the signal's arguments, and a private signal does not hand them all.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <memory>

inline QCoro::Task<> hernoeming(QObject* poort) {
    auto belofte = std::make_shared<QPromise<void>>();
    QFuture<void> hernoemd = belofte->future();
    belofte->start();
    QObject::connect(
        poort, &QObject::objectNameChanged, poort, [belofte] { belofte->finish(); },
        Qt::SingleShotConnection);
    co_await hernoemd;
}
