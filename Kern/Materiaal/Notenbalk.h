#pragma once

#include <QList>

// The staff lines drawn under a drawing: five lines per staff, from the top of the sheet down.
namespace Notenbalk {

inline constexpr double lijnafstand = 11; // between two lines of one staff
inline constexpr double balkafstand = 96; // from one staff's top line to the next
inline constexpr double zijmarge = 28;    // the lines run from here to the width minus this
inline constexpr double eersteLijn = 58;  // the first staff's top line

// The heights of the lines from `van` to `tot`, both included, ascending; empty when `van` is not
// below `tot`.
QList<double> lijnhoogtes(double van, double tot);

} // namespace Notenbalk
