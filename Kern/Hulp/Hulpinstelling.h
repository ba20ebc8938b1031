#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The settings page a help card names. Each is the page whose own raw value is the same text, so a
// destination keeps working when the settings area changes its enumeration.
enum class Hulpinstelling { schooljaar, academies, jaarplannen, ouderportaal, mijnAccount };

namespace Hulpinstellingen {

// The case name: "schooljaar", "academies", "jaarplannen", "ouderportaal", "mijnAccount".
QString ruw(Hulpinstelling instelling);
// Exactly one of the case names; any other text gives nothing.
std::optional<Hulpinstelling> uitRuw(QStringView ruw);
// The page's title, e.g. "Jaarplannen", "Mijn account".
QString titel(Hulpinstelling instelling);

} // namespace Hulpinstellingen
