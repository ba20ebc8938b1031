#pragma once

#include <QList>
#include <QString>

#include <optional>

// The study state of a repertoire item.
enum class RepertoireStatus { inStudie, afgewerkt };

namespace RepertoireStatussen {

QList<RepertoireStatus> alle();
QString ruweWaarde(RepertoireStatus status);
// Exactly "inStudie" or "afgewerkt".
std::optional<RepertoireStatus> uitRuweWaarde(const QString& tekst);
// The lenient reading of a stored text: "inStudie" is in study, every other text finished.
RepertoireStatus uitOpgeslagenTekst(const QString& tekst);
// "In studie", "Afgewerkt".
QString tekst(RepertoireStatus status);

} // namespace RepertoireStatussen
