#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QString>

// The four-digit code that opens the app lock; the account document keeps only its digest. Neither the
// code nor its digest is ever logged.
namespace Ontgrendelcode {

// Exactly four characters, each an ASCII digit 0–9; nothing is trimmed.
bool isGeldig(const QString& code);
// Lower-case hex SHA-256 of the UTF-8 of a fixed prefix, the account id, ":" and the code. Validates
// nothing.
QString hash(const QString& code, const QString& uid);
// Whether the code opens the lock of this account: a valid code whose digest equals the stored one
// exactly (in the shared form, or the form this program's first versions stored). Without a stored
// digest nothing opens it.
bool klopt(const QString& code, const Leerkracht& leerkracht);

} // namespace Ontgrendelcode
