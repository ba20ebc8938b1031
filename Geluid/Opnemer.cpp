/*
 * Starts recordings and keeps the state that views observe. `neemOp` runs its checks in a fixed
 * order, leaves the capture itself to the subclass's `beginOpname` and publishes the new state
 * only once that succeeded. One pointer shared by the whole program remembers who began last, and
 * through it a recorder sees that another is busy.
 */
#include "Geluid/Opnemer.h"

using namespace Qt::StringLiterals;

namespace {

// A `QPointer` empties itself when its recorder is destroyed, so a recorder deleted while
// recording does not block the others.
QPointer<Opnemer>& laatstBegonnen() {
    static QPointer<Opnemer> opnemer;
    return opnemer;
}

} // namespace

Opnemer* Opnemer::lopende() {
    return laatstBegonnen();
}

QCoro::Task<bool> Opnemer::neemOp() {
    zetFout(std::nullopt);
    auto andere = [this] {
        Opnemer* ander = lopende();
        return ander && ander != this && ander->neemtOp();
    };
    if (andere()) {
        zetFout(u"Er loopt al een opname. Stop die eerst."_s);
        co_return false;
    }
    // No permission helps where there is nothing to record from.
    if (!heeftMicrofoon()) {
        zetFout(geenMicrofoon);
        co_return false;
    }
    // The recorder may be destroyed during the wait, so no member is touched after it before this
    // pointer is checked.
    QPointer<Opnemer> zelf(this);
    const bool mag = co_await magOpnemen();
    if (!zelf)
        co_return false;
    if (!mag) {
        zetFout(geenToestemming);
        co_return false;
    }
    // Another recorder may have started while this one waited.
    if (andere()) {
        zetFout(u"Er loopt al een opname. Stop die eerst."_s);
        co_return false;
    }
    // An empty result means that capturing began; a text is the reason it did not.
    if (std::optional<QString> reden = beginOpname()) {
        zetFout(u"De opname kon niet beginnen: "_s + *reden);
        co_return false;
    }
    // Only a start that succeeded gets here. `neemtOp` changes last, so its observers already find
    // the time at 0.
    laatstBegonnen() = this;
    zetVanzelfGestopt(false);
    zetVerstreken(0);
    zetNeemtOp(true);
    co_return true;
}

bool Opnemer::heeftMicrofoon() const {
    return true;
}

QCoro::Task<bool> Opnemer::magOpnemen() {
    co_return true;
}

std::optional<QString> Opnemer::beginOpname() {
    return u"deze computer heeft geen microfoon"_s;
}

void Opnemer::zetNeemtOp(bool neemtOp) {
    if (m_neemtOp == neemtOp)
        return;
    m_neemtOp = neemtOp;
    emit neemtOpGewijzigd();
}

void Opnemer::zetVerstreken(double verstreken) {
    if (m_verstreken == verstreken)
        return;
    m_verstreken = verstreken;
    emit verstrekenGewijzigd();
}

void Opnemer::zetFout(std::optional<QString> fout) {
    if (m_fout == fout)
        return;
    m_fout = std::move(fout);
    emit foutGewijzigd();
}

void Opnemer::zetVanzelfGestopt(bool gestopt) {
    if (m_vanzelfGestopt == gestopt)
        return;
    m_vanzelfGestopt = gestopt;
    emit vanzelfGestoptGewijzigd();
}
