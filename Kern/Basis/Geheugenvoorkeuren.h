/*
 * Keeps preferences in a hash in memory and writes nothing to disk.
 */
#pragma once

#include "Kern/Basis/Voorkeuren.h"

#include <QHash>

// Preferences that live as long as the object: for tests.
class Geheugenvoorkeuren final : public Voorkeuren {
    Q_OBJECT

public:
    using Voorkeuren::Voorkeuren;

    // A key that was never written, or was wiped, gives an undefined QCborValue.
    QCborValue waarde(const QString& sleutel) const override { return m_waarden.value(sleutel); }
    // The order is that of the hash, not of writing.
    QStringList sleutels() const override { return m_waarden.keys(); }

protected:
    void schrijf(const QString& sleutel, const QCborValue& waarde) override {
        m_waarden.insert(sleutel, waarde);
    }
    void wis(const QString& sleutel) override { m_waarden.remove(sleutel); }

private:
    QHash<QString, QCborValue> m_waarden;
};
