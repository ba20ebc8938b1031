#pragma once

#include <QtGlobal>

#include <ctime>

// The processor time this process used since the meter began, all its threads together: the work
// done, which a busy machine does not stretch as it stretches the wall clock.
class Rekentijd {
public:
    qint64 ms() const { return qint64(std::clock() - m_begin) * 1000 / CLOCKS_PER_SEC; }

private:
    std::clock_t m_begin = std::clock();
};
