#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Keeps the windows on the screen: every window the program sizes, places or shows lies wholly inside
// the available geometry (the desktop less its panels) of the screen its parent window is on, and is
// made smaller only where it does not fit. What the teacher does to a window herself stays hers.
namespace Schermruimte {

// The geometry, frame left out, a window with these frame margins gets inside `ruimte`: its own where
// it fits, moved in where it lies partly outside, smaller where it is wider or taller.
QRect binnen(const QRect& kader, const QMargins& rand, const QRect& ruimte);

// The available geometry of the screen a window belongs on: that of its parent window, else its own.
QRect ruimte(const QWidget* venster);

// Fits a window now; `verplaats` false only sizes it, leaving its placing to whoever shows it.
void pasIn(QWidget* venster, bool verplaats = true);

// From now on every window is fitted each time the program shows, sizes or moves it; once is enough.
void bewaak();

} // namespace Schermruimte
