#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

// `werk` on a worker thread of the global pool, as a future that a coroutine awaits and resumes from on
// its own thread: decoding or converting large data must not stop the window. The work holds only what
// it was given, so an owner gone meanwhile costs nothing; an exception it throws is the future's.
template <typename Werk>
QFuture<std::invoke_result_t<Werk>> apart(Werk werk) {
    using Uitkomst = std::invoke_result_t<Werk>;
    auto belofte = std::make_shared<QPromise<Uitkomst>>();
    QFuture<Uitkomst> uitkomst = belofte->future();
    belofte->start();
    QThreadPool::globalInstance()->start([belofte, werk = std::move(werk)] {
        try {
            belofte->addResult(werk());
        } catch (...) {
            belofte->setException(std::current_exception());
        }
        belofte->finish();
    });
    return uitkomst;
}
