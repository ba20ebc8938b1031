#include "Kern/Basis/Klok.h"

namespace {

class Systeemklok final : public Klok {
public:
    QDateTime nu() const override { return QDateTime::currentDateTimeUtc(); }
};

} // namespace

const Klok& Klok::systeem() {
    static const Systeemklok klok;
    return klok;
}
