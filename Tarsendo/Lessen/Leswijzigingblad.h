#pragma once

#include "Kern/Lessen/Leswijzigingverzoek.h"

class Administratie;
class QDialog;
class QWidget;

// The sheet for a lesson-change request: reporting an absence, or moving a day's lessons. The sheet
// it gives has its own head, buttons and close; closing it ends the request.
namespace Leswijzigingblad {

QDialog* maak(Administratie& administratie, const Leswijzigingverzoek& verzoek, QWidget* ouder);

} // namespace Leswijzigingblad
