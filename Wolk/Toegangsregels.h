#pragma once

#include "Wolk/Zoekfilter.h"

#include <QCborMap>
#include <QList>
#include <QString>

#include <optional>

// The access rules the cloud enforces: an account reads and writes its own tree leerkrachten/{uid};
// the shared top-level collections only where their owner field names the account; nothing else.
namespace Toegangsregels {

// Whether the account may touch this collection at all.
bool magCollectie(const QString& uid, const QString& collectie, const QString& id);
bool magDocumentLezen(const QString& uid, const QString& collectie, const QString& id,
                      const std::optional<QCborMap>& bestaand);
// A query of a shared collection must be limited to the account by an equality on an owner field.
bool magZoeken(const QString& uid, const QString& collectie, const QList<Zoekfilter>& filters);
bool magSchrijven(const QString& uid, const QString& collectie, const QString& id,
                  const std::optional<QCborMap>& bestaand, const std::optional<QCborMap>& nieuw);

} // namespace Toegangsregels
