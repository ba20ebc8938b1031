#pragma once

#include <QString>

class Administratie;

// A sentence that says what the parent portal shows, as it holds on this computer: without a cloud
// account the portal is not online (`Administratie::linkreden`).
namespace Portaalzin {

// The clause that says so.
inline const QString nietOnline = QStringLiteral("Zonder cloudaccount staat het portaal niet online.");

// `zin` unchanged where the portal is online (and without a store); otherwise followed by `nietOnline`.
QString waar(const QString& zin, const Administratie* administratie);

} // namespace Portaalzin
