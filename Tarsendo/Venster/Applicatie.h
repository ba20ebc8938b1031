#pragma once

class Werkplek;

// What the running application is before its first window, the same for `palvaro` and the programs
// that time it: its names, a Dutch interface, the interface's own look over the Fusion style, windows
// kept on the screen and how it asks memory of the system.
namespace Applicatie {

// On the QApplication just made, before any data is read; false when Qt's Dutch catalogue is missing
// (its own texts then stay in English).
bool richIn();

// Each time the workplace's active store has loaded, at the event loop's next idle moment: gives what
// the load freed, and the databases' page caches, back to the system.
void geefTerugNaLaden(Werkplek& werkplek);

} // namespace Applicatie
