#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <functional>

class Administratie;
class QDialog;
class QWidget;

// The two template sheets a year plan opens, one function each; stand-ins until the sheets are
// built. Each opens window-modal over `ouder` and calls `gesloten` once it closes.
namespace Sjabloonbladen {

// "Sjabloon importeren": takes a template into the enrolment's plan.
QDialog* openSjabloonimport(QWidget* ouder, Administratie& administratie, const Inschrijving& inschrijving,
                            std::function<void()> gesloten);
// "Sjabloon bewaren": saves the enrolment's plan as a template.
QDialog* openSjabloonbewaren(QWidget* ouder, Administratie& administratie, const Inschrijving& inschrijving,
                             std::function<void()> gesloten);

} // namespace Sjabloonbladen
