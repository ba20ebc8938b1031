#pragma once

#include "Wolk/Wolkbackend.h"

// The default backend: the documents on this computer are the data, and every batch is
// acknowledged the moment it is queued, under the same access rules as the cloud.
class Ingebouwdebackend : public Wolkbackend {
public:
    QList<Wijziging> verwerk(Documentopslag& opslag, const QString& uid, const Mutatiebatch& batch,
                             const QDateTime& nu) override;
    void controleerLezen(const QString& uid, const QString& collectie, const QString& id,
                         const std::optional<QCborMap>& bestaand) override;
    void controleerZoeken(const QString& uid, const QString& collectie,
                          const QList<Zoekfilter>& filters) override;
    bool isEnigeKopie() const override { return true; }
};
