#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborValue>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

// Reading rules that several records of the later subsystems share, on top of `Documentlezer`.
namespace Leesregels {

// A required point in time or school year: Leesfout when missing, null or of another type.
QDateTime verplichtTijdstip(const Documentlezer& lezer, const QString& sleutel);
Schooljaar verplichtSchooljaar(const Documentlezer& lezer, const QString& sleutel);

// A map from text keys to true or false; Leesfout for any other key or value.
std::optional<QMap<QString, bool>> waarhedenkaart(const Documentlezer& lezer, const QString& sleutel);

// The moment documents use for "long ago": 1 January of the year 1, 00:00 UTC.
QDateTime verreVerleden();

// The first `aantal` user-perceived characters (grapheme clusters) of the text.
QString eersteTekens(const QString& tekst, qsizetype aantal);

} // namespace Leesregels
