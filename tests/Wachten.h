/*
 * Lets plain test code wait for a coroutine: an inner coroutine awaits the task while a local
 * event loop keeps running.
 */
#pragma once

#include <QEventLoop>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

// Runs the event loop until a task ends and hands back its result, or throws what it threw.
template <typename T>
T wacht(QCoro::Task<T> taak) {
    QEventLoop lus;
    bool klaar = false;
    std::exception_ptr fout;
    // Optional, so T needs no default constructor.
    std::optional<T> uitkomst;
    auto loper = [&]() -> QCoro::Task<> {
        try {
            T waarde = co_await taak;
            uitkomst.emplace(std::move(waarde));
        } catch (...) {
            fout = std::current_exception();
        }
        klaar = true;
        lus.quit();
    };
    auto t = loper();
    // A task that never suspended has already called quit; a quit before exec is lost, so entering
    // the loop now would hang.
    if (!klaar) {
        lus.exec();
    }
    if (fout) {
        std::rethrow_exception(fout);
    }
    return std::move(*uitkomst);
}

inline void wacht(QCoro::Task<> taak) {
    QEventLoop lus;
    bool klaar = false;
    std::exception_ptr fout;
    auto loper = [&]() -> QCoro::Task<> {
        try {
            co_await taak;
        } catch (...) {
            fout = std::current_exception();
        }
        klaar = true;
        lus.quit();
    };
    auto t = loper();
    if (!klaar) {
        lus.exec();
    }
    if (fout) {
        std::rethrow_exception(fout);
    }
}
