#pragma once

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// The seven steps of "Aan de slag" after the first academy, in the order the step plan shows them.
enum class Startstap { vakken, leerlingen, vestigingen, afzender, lesmomenten, indelen, vakanties };

inline size_t qHash(Startstap stap, size_t seed = 0) {
    return qHash(int(stap), seed);
}

namespace Startstappen {

QList<Startstap> alle();
// The case name, also the step's id: "vakken", "leerlingen", …
QString ruw(Startstap stap);
// Exactly one of the case names, case-sensitive; any other text gives no step.
std::optional<Startstap> uitRuw(QStringView ruw);
// The steps the teacher may tick off by hand: `vakken`, `vestigingen` and `afzender`.
bool isAfvinkbaar(Startstap stap);

} // namespace Startstappen
