#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QString>

// The four-digit code that opens the app lock; the account document keeps only its digest.
namespace Ontgrendelcode {

// Exactly four ASCII digits.
bool isGeldig(const QString& code);
// Lower-case hex SHA-256 of a fixed prefix, the account id, ":" and the code.
QString hash(const QString& code, const QString& uid);
bool klopt(const QString& code, const Leerkracht& leerkracht);

} // namespace Ontgrendelcode
