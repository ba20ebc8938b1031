#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// The two converters between drawing data and its stroke JSON (`Tekenstreken`), filled once by the
// drawing module while the application starts. The core converts drawings only through them and leaves
// out a conversion whose hook is empty.
namespace Tekenomzetter {

using Omzetter = std::function<std::optional<QByteArray>(const QByteArray& data)>;

// Drawing data to stroke JSON (`versie` 1, no paper).
extern Omzetter naarStreken;
// Stroke JSON to drawing data.
extern Omzetter naarTekening;

} // namespace Tekenomzetter
