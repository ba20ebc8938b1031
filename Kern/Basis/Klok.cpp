#include "Kern/Basis/Klok.h"

namespace {

class Systeemklok final : public Klok {
public:
    QDateTime nu() const override { return QDateTime::currentDateTimeUtc(); }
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
