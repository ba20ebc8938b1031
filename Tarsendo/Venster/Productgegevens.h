#pragma once

#include <QString>

// The program's fixed settings: its web site (legal pages, web links) and the support address of
// the problem report.
namespace Productgegevens {

QString webadres();
QString ondersteuningsadres();
// The version and the build of this program; "?" when unknown.
QString versie();
QString bouw();

} // namespace Productgegevens
