#pragma once

#include <QThreadPool>

#include <type_traits>
#include <utility>

namespace Vrijgeven {
// One thread of its own, so that freeing never takes a thread from the decoding of the next read.
QThreadPool& draad();
} // namespace Vrijgeven

// Lets go of `waarde` on a thread of its own: a school year of records takes tens of milliseconds to
// free, which the teacher need not wait for once the new year is in view. Only for values whose
// shared parts are safe to release from another thread (Qt's implicitly shared types are).
template <typename T>
void geefVrijOpAchtergrond(T&& waarde) {
    static_assert(!std::is_lvalue_reference_v<T>, "the value is handed over, not copied");
    Vrijgeven::draad().start([oud = std::move(waarde)]() mutable { T weg = std::move(oud); });
}
