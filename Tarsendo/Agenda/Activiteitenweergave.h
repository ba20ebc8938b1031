#pragma once

#include <QList>
#include <QString>

#include <optional>

// The three presentations of the activities, in the order of their segments; stored by raw value.
enum class Activiteitenweergave { lijst, week, maand };

namespace Weergaven {

QList<Activiteitenweergave> alle();
QString ruweWaarde(Activiteitenweergave weergave);
// Only the exact raw values.
std::optional<Activiteitenweergave> uitRuweWaarde(const QString& tekst);
QString label(Activiteitenweergave weergave);
QString symbool(Activiteitenweergave weergave);

} // namespace Weergaven
