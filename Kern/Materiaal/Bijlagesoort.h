#pragma once

#include <QString>

// Images attached to lessons and year plans as they are stored.
namespace Bijlagesoort {

inline const QString inhoudstype = QStringLiteral("image/jpeg");
inline constexpr int langsteZijde = 2200; // pixels
inline constexpr double kwaliteit = 0.8;

} // namespace Bijlagesoort
