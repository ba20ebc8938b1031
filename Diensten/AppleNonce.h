#pragma once

#include <QString>

// The random texts and their digest that Sign in with Apple through the web sends along.
namespace AppleNonce {

// 64 characters; the upper-case letters lack W.
QString alfabet();
// `lengte` characters drawn uniformly with the system's secure random source.
QString maak(int lengte);
// Lower-case hexadecimal SHA-256 of the UTF-8 bytes.
QString sha256(const QString& tekst);

} // namespace AppleNonce
