#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The topics the help cards are listed under, in the order the help lists them.
enum class Hulponderwerp {
    beginnen,
    leerlingen,
    rooster,
    lessen,
    bibliotheek,
    delen,
    schooljaar,
    instellingen,
    account,
};

namespace Hulponderwerpen {

// The nine topics in their order.
QList<Hulponderwerp> alle();
// The case name, e.g. "beginnen".
QString ruw(Hulponderwerp onderwerp);
// Exactly one of the case names; any other text gives nothing.
std::optional<Hulponderwerp> uitRuw(QStringView ruw);
// The heading the help shows, e.g. "Aan de slag".
QString titel(Hulponderwerp onderwerp);
// The symbol name shown beside the heading, e.g. "flag".
QString symbool(Hulponderwerp onderwerp);

} // namespace Hulponderwerpen
