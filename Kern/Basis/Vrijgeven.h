#pragma once

#include <QThreadPool>

#include <type_traits>
#include <utility>

// Lets go of `waarde` on a thread of the pool: a school year of records takes tens of milliseconds
// to free, which the teacher need not wait for once the new year is in view. Only for values whose
// shared parts are safe to release from another thread (Qt's implicitly shared types are).
template <typename T>
void geefVrijOpAchtergrond(T&& waarde) {
    static_assert(!std::is_lvalue_reference_v<T>, "the value is handed over, not copied");
    QThreadPool::globalInstance()->start([oud = std::move(waarde)]() mutable { T weg = std::move(oud); });
}
