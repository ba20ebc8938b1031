#include "Kern/Basis/Klok.h"

#include <time.h>

namespace {

class Systeemklok final : public Klok {
public:
    QDateTime nu() const override { return QDateTime::currentDateTimeUtc(); }
    qint64 verstreken() const override {
        timespec t{};
        if (clock_gettime(CLOCK_BOOTTIME, &t) != 0)
            return QDateTime::currentMSecsSinceEpoch();
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
};

// Read on the main thread only, like the interface that asks it.
const Klok* vervanger = nullptr;

} // namespace

const Klok& Klok::systeem() {
    static const Systeemklok klok;
    return vervanger ? *vervanger : klok;
}

void Klok::vervangSysteem(const Klok* klok) {
    vervanger = klok;
}
