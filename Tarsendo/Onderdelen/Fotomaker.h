#pragma once

#include <QByteArray>

#include <optional>

// Turns an image file's data into a pupil photo: a square JPEG of at most `zijde` pixels, cut from the
// middle of a landscape image and from the upper part of a portrait one, where a face usually is.
namespace Fotomaker {

inline constexpr int zijde = 400;

// Nothing when the data is no image that can be read.
std::optional<QByteArray> maak(const QByteArray& data);

} // namespace Fotomaker
