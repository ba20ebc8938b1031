#include "Kern/Basis/Verdelen.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace Verdelen {

namespace {

// Shared with the helpers, so one that starts after all ranges were taken finds nothing to do and
// touches nothing of the caller's, which may have returned by then.
struct Verdeling {
    qsizetype aantal = 0;
    qsizetype stukken = 0;
    std::atomic<qsizetype> volgende{0};
    QSemaphore klaar;
    const std::function<void(qsizetype, qsizetype)>* doe = nullptr;

    void werk() {
        for (qsizetype stuk = volgende++; stuk < stukken; stuk = volgende++) {
            (*doe)(aantal * stuk / stukken, aantal * (stuk + 1) / stukken);
            klaar.release();
        }
    }
};

} // namespace

void inStukken(qsizetype aantal, qsizetype minimum,
               const std::function<void(qsizetype van, qsizetype tot)>& doe) {
    if (aantal <= 0)
        return;
    const qsizetype kernen = std::max(1, QThread::idealThreadCount());
    if (aantal < std::max<qsizetype>(minimum, 2) || kernen == 1) {
        doe(0, aantal);
        return;
    }
    auto verdeling = std::make_shared<Verdeling>();
    verdeling->aantal = aantal;
    // A few ranges per core, so a core that got slow ranges does not hold up the rest.
    verdeling->stukken = std::min(aantal, kernen * 4);
    verdeling->doe = &doe;
    for (qsizetype i = 1; i < kernen; ++i)
        if (!QThreadPool::globalInstance()->tryStart([verdeling] { verdeling->werk(); }))
            break;
    verdeling->werk();
    // Ranges other threads took may still be running.
    verdeling->klaar.acquire(int(verdeling->stukken));
}

} // namespace Verdelen
