#pragma once

#include "Kern/Hulp/Hulpfiche.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The JSON form of help cards and their parts. Topics and settings pages are their case names; a
// destination is an object with exactly one member named after its kind, holding an empty object, or
// for a settings page {"_0": page}: {"vandaag":{}}, {"instellingen":{"_0":"jaarplannen"}}. A card is an
// object keyed by its field names; `ipadStappen` and `bestemming` are left out when absent.
// Unknown keys are ignored. Readers throw Hulpleesfout; `pad` is where the value lies, for its message.
namespace Hulpcodering {

QJsonValue schrijf(Hulponderwerp onderwerp);
QJsonValue schrijf(Hulpinstelling instelling);
QJsonObject schrijf(const Hulpbestemming& bestemming);
QJsonObject schrijf(const Hulpfiche& fiche);

Hulponderwerp leesOnderwerp(const QJsonValue& waarde, const QString& pad = {});
Hulpinstelling leesInstelling(const QJsonValue& waarde, const QString& pad = {});
Hulpbestemming leesBestemming(const QJsonValue& waarde, const QString& pad = {});
Hulpfiche leesFiche(const QJsonValue& waarde, const QString& pad = {});

} // namespace Hulpcodering
