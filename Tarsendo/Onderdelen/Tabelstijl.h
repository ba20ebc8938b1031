#pragma once

#include <QColor>

class QTableView;

// The look every data table of the app shares: no frame or grid, alternating card-coloured rows,
// whole rows chosen several at a time, fixed row height, and a quiet header whose titles start where
// the cells' texts start (`rand` points in).
namespace Tabelstijl {

void pasToe(QTableView& tabel, int rijhoogte, int rand);
// The text colour of a selected row, on the selection's light tint: the tables' own palette, not the
// application's (whose white is meant for a dark selection).
QColor gekozenInkt();

} // namespace Tabelstijl
