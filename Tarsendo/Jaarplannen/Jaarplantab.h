#pragma once

#include <QList>
#include <QString>

#include <optional>

// The four tabs of the year-plan sheet, in the order of its tab bar.
enum class Jaarplantab { items, repertoire, bijlagen, notitie };

namespace Jaarplantabs {

QList<Jaarplantab> alle();
// "items", "repertoire", "bijlagen", "notitie".
QString tekst(Jaarplantab tab);
// Only those four texts exactly.
std::optional<Jaarplantab> uitTekst(const QString& tekst);

} // namespace Jaarplantabs
