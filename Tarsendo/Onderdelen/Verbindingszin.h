#pragma once

#include <QString>

class Administratie;

// A sentence after a file or record that could not be fetched or stored, as it holds on this
// computer. Without a cloud account no page is online (`Administratie::linkreden`) and every file and
// record is on this computer: it was not fetched but read, and there is no connection to check.
namespace Verbindingszin {

// `zin` unchanged where a connection is involved (and without a store); otherwise "opgehaald worden"
// reads "gelezen worden", "Controleer de verbinding." goes and "Kijk de verbinding na en probeer
// opnieuw." becomes "Probeer opnieuw.".
QString waar(const QString& zin, const Administratie* administratie);

} // namespace Verbindingszin
