#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps the windows on the screen: every window the program sizes, places or shows lies wholly inside
// the available geometry (the desktop less its panels) of the screen of the window that asked for it,
// and is made smaller only where it does not fit. A window the program shows without placing it opens
// centred over the window that asked for it. What the teacher does to a window herself stays hers.

namespace Schermruimte {

// The geometry, frame left out, a window with these frame margins gets inside `ruimte`: its own where
// it fits, moved in where it lies partly outside, smaller where it is wider or taller.
QRect binnen(const QRect& kader, const QMargins& rand, const QRect& ruimte);

// The geometry, frame left out, of a window of this size and these frame margins centred over the
// frame `over` of the window that asked for it, then kept inside `ruimte` as `binnen` does.
QRect midden(const QSize& maat, const QMargins& rand, const QRect& over, const QRect& ruimte);

// The window that asked for a window: its parent's window, else the active window (a window of its own
// opened from it); none when there is neither.
QWidget* vraagsteller(const QWidget* venster);

// The available geometry of the screen a window belongs on: that of the window that asked for it, else
// its own.
QRect ruimte(const QWidget* venster);

// Where a popup (a balloon, a tooltip-like panel) that wants to lie at `gewenst` beside the rectangle
// `anker` (both global) goes in `ruimte`: where it wants while that fits; past the edge on the side of
// the anchor it lies on, on the other side when there is more room there; then moved inside, and
// smaller only where it is larger than `ruimte`.
QRect bijAnker(const QRect& gewenst, const QRect& anker, const QRect& ruimte);

// Places a popup as `bijAnker` says, inside the available geometry of the anchor's screen.
void plaatsBij(QWidget* venster, const QRect& gewenst, const QRect& anker);
// The same beside a widget: its own rectangle the anchor.
void plaatsBij(QWidget* venster, const QRect& gewenst, const QWidget* anker);
// A widget's rectangle in global coordinates.
QRect globaal(const QWidget* widget);

// Fits a window now; `verplaats` false only sizes it, leaving its placing to whoever shows it.
void pasIn(QWidget* venster, bool verplaats = true);

// From now on every window is fitted each time the program shows, sizes or moves it; once is enough.
void bewaak();

} // namespace Schermruimte
