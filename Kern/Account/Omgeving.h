#pragma once

#include <QList>
#include <QString>

#include <optional>

// The kinds of device on which a teacher uses the account.
enum class Omgeving { ipad, mac };

namespace Omgevingen {

// In this order.
QList<Omgeving> alle();
// "ipad", "mac": the key under which a device's settings are stored.
QString ruweWaarde(Omgeving omgeving);
// Exact, lower case only: "Mac" gives nothing.
std::optional<Omgeving> uitRuweWaarde(const QString& tekst);
// "iPad", "Mac".
QString naam(Omgeving omgeving);

} // namespace Omgevingen
