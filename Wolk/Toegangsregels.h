#pragma once

#include "Wolk/Zoekfilter.h"

#include <QCborMap>
#include <QList>
#include <QString>

#include <optional>

// The access rules the cloud enforces: an account reads and writes its own tree leerkrachten/{uid};
// the shared top-level collections only where their owner field names the account; a colleague's
// works that are not private, while the account is recorded as reading along; nothing else.
namespace Toegangsregels {

// Whether the account may touch this collection at all.
bool magCollectie(const QString& uid, const QString& collectie, const QString& id);
bool magDocumentLezen(const QString& uid, const QString& collectie, const QString& id,
                      const std::optional<QCborMap>& bestaand);
// A query of a shared collection must be limited to the account by an equality on an owner field.
bool magZoeken(const QString& uid, const QString& collectie, const QList<Zoekfilter>& filters);
// The owner of another account's `werken` that a query asks of, limited to works not private: what an
// account may follow while leerkrachten/{owner}/meelezers/{uid} exists (meelezerpad). Nothing for any
// other query.
std::optional<QString> meeleesEigenaar(const QString& uid, const QString& collectie,
                                       const QList<Zoekfilter>& filters);
// The record of a colleague reading along in an owner's library; only server code writes it.
QString meelezerpad(const QString& eigenaar, const QString& lezer);
bool magSchrijven(const QString& uid, const QString& collectie, const QString& id,
                  const std::optional<QCborMap>& bestaand, const std::optional<QCborMap>& nieuw);

} // namespace Toegangsregels
