#pragma once

#include "Beeld/Gezichtzoeker.h"

#include <QString>

#include <memory>
#include <mutex>

// Finds frontal faces with OpenCV's cascade classifier and its default settings. The detector's library
// and the cascade file are loaded on the first search; without either no face is ever found. Photos are
// made on worker threads, so one search runs at a time.
class Cascadezoeker : public Gezichtzoeker {
public:
    explicit Cascadezoeker(QString cascadebestand = standaardbestand());
    ~Cascadezoeker() override;

    QList<QRectF> zoek(const QImage& beeld) const override;

    // Whether the detector's library and the cascade file could be loaded (loading them if not yet).
    bool geladen() const;

    // The cascade of frontal faces that the system's OpenCV data ships.
    static QString standaardbestand();

private:
    void laad() const;

    struct Classificeerder;
    QString m_bestand;
    mutable std::mutex m_slot;
    mutable std::unique_ptr<Classificeerder> m_classificeerder;
    mutable bool m_geladen = false;
};
