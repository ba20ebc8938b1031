/*
 * Typed access on top of the `waarde`, `schrijf` and `wis` that a subclass supplies. `zet`
 * compares with the stored value, then changes the store, then signals, so a listener that reads
 * the key finds the change made.
 */
#include "Kern/Basis/Voorkeuren.h"

void Voorkeuren::zet(const QString& sleutel, const QCborValue& nieuw) {
    // Removing a missing key compares undefined with undefined and ends without a signal.
    const QCborValue oud = waarde(sleutel);
    // Compare type and value: 1 and 1.0 are different preferences.
    if (oud.type() == nieuw.type() && oud == nieuw)
        return;
    if (nieuw.isUndefined())
        wis(sleutel);
    else
        schrijf(sleutel, nieuw);
    emit gewijzigd(sleutel);
}

std::optional<qint64> Voorkeuren::geheel(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (!w.isInteger())
        return std::nullopt;
    return w.toInteger();
}

std::optional<double> Voorkeuren::getal(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isDouble())
        return w.toDouble();
    // A stored 2 is read as 2.0 here, while `geheel` gives nothing for a stored 2.0.
    if (w.isInteger())
        return static_cast<double>(w.toInteger());
    return std::nullopt;
}

std::optional<bool> Voorkeuren::waarheid(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (!w.isBool())
        return std::nullopt;
    return w.toBool();
}

std::optional<QString> Voorkeuren::tekst(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (!w.isString())
        return std::nullopt;
    return w.toString();
}
