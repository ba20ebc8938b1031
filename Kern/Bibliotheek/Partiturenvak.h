#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Partiturenlezen {

// The tabs that sort the rows of a batch for review.
enum class Vak { alles, zeker, voorstel, nieuw, blijftLiggen };

// The case names: "alles", "zeker", "voorstel", "nieuw", "blijftLiggen".
QString ruweWaarde(Vak vak);
// In the order of the tab strip.
QList<Vak> alleVakken();
std::optional<Vak> vakUitRuweWaarde(const QString& tekst);

// The steps of reading a batch, in order.
enum class Stap { bron, voorbeeld, bezig, gedaan };

} // namespace Partiturenlezen
