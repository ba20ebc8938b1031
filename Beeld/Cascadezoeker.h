#pragma once

#include "Beeld/Gezichtzoeker.h"

#include <QString>

#include <memory>
#include <mutex>

// Finds frontal faces with OpenCV's cascade classifier and its default settings. The cascade file is
// read on the first search; without it no face is ever found. Photos are made on worker threads, so
// one search runs at a time.
class Cascadezoeker : public Gezichtzoeker {
public:
    explicit Cascadezoeker(QString cascadebestand = standaardbestand());
    ~Cascadezoeker() override;

    QList<QRectF> zoek(const QImage& beeld) const override;

    // The cascade of frontal faces that the system's OpenCV data ships.
    static QString standaardbestand();

private:
    struct Classificeerder;
    QString m_bestand;
    mutable std::mutex m_slot;
    mutable std::unique_ptr<Classificeerder> m_classificeerder;
    mutable bool m_geladen = false;
};
