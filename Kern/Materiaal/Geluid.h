#pragma once

#include <QString>

// Recordings as they are made and stored.
namespace Geluid {

inline const QString inhoudstype = QStringLiteral("audio/mp4");
inline constexpr qint64 bitsPerSeconde = 32000;
inline constexpr double bemonsteringsfrequentie = 44100; // Hz
inline constexpr double langsteOpname = 180;             // seconds

} // namespace Geluid
