#pragma once

// What the running application is before its first window, the same for `palvaro` and the programs
// that time it: its names, a Dutch interface and the interface's own look over the Fusion style.
namespace Applicatie {

// On the QApplication just made; false when Qt's Dutch catalogue is missing (its own texts then stay
// in English).
bool richIn();

} // namespace Applicatie
