#pragma once

class QLayout;

namespace Lagen {

// Takes every item out of a layout, nested layouts included; the widgets are hidden at once and
// deleted later, since a signal of one of them may be what asked for the rebuild.
void leeg(QLayout* lagen);

} // namespace Lagen
