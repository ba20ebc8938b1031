#pragma once

#include <Qt>

class QScrollArea;

// The vertical scroll area of columns and sheets: no frame, its content as wide as the area, never a
// horizontal bar.
QScrollArea* rolvlak(Qt::ScrollBarPolicy verticaal = Qt::ScrollBarAsNeeded);
