#pragma once

#include "Wolk/Zoekfilter.h"

#include <QCborMap>
#include <QList>
#include <QString>

#include <optional>

// The access rules the cloud enforces: an account reads and writes its own tree leerkrachten/{uid};
// the shared top-level collections only where their owner field names the account; a colleague's
// works that are not private, while the account reads along; nothing else. The tests' stand-in of
// the cloud's database enforces the same rules (tests/Wolk/toegangsregels.js): change both together.
namespace Toegangsregels {

// Whether the account may touch this collection at all.
bool magCollectie(const QString& uid, const QString& collectie, const QString& id);
bool magDocumentLezen(const QString& uid, const QString& collectie, const QString& id,
                      const std::optional<QCborMap>& bestaand);
// A query of a shared collection must be limited to the account by an equality on an owner field.
bool magZoeken(const QString& uid, const QString& collectie, const QList<Zoekfilter>& filters);
// The owner of another account's `werken` that a query asks of, limited to works not private: what an
// account may follow while it reads along in that owner's library, that is while both
// leerkrachten/{owner}/meelezers/{uid} (written by server code only) and a share in `delingen` with
// that owner and the account as recipient exist (Serverinzage::leestMee). Nothing for any other query.
std::optional<QString> meeleesEigenaar(const QString& uid, const QString& collectie,
                                       const QList<Zoekfilter>& filters);
bool magSchrijven(const QString& uid, const QString& collectie, const QString& id,
                  const std::optional<QCborMap>& bestaand, const std::optional<QCborMap>& nieuw);

} // namespace Toegangsregels
