#pragma once

#include <QString>

#include <optional>

// The terms of use the application asks the teacher to accept.
namespace Voorwaarden {

// The current version, a date year-month-day.
QString versie();

// A stored version covers the current terms when it does not sort before the current version in
// plain text order (for these dates, date order); no version, or an empty one, does not.
bool isAanvaard(const std::optional<QString>& opgeslagenVersie);

// The legal pages on the product's web site.
QString voorwaardenadres();
QString verwerkersovereenkomstadres();
QString privacyadres();

} // namespace Voorwaarden
