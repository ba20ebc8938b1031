#pragma once

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Administratie;
class Opnamebalie;
class QWidget;

// Builds the one notice of the title bar from what the window's model asks for.
namespace Meldingbouwer {

// What tells one notice from the next: the widget is only built again when this changes.
QString handtekening(const std::optional<HoofdSchermModel::Werkbalkmelding>& melding);

// The widget of the notice; `nu` is the present moment a time notice is told against, `balie` the
// desk whose recording the recording notice shows.
QWidget* maak(const HoofdSchermModel::Werkbalkmelding& melding, Administratie& administratie,
              const QDateTime& nu, Opnamebalie* balie = nullptr);

// The height the title bar keeps for a notice, the tallest one included, so that the bar does not
// jump when a notice comes or goes.
int plaatshoogte();

} // namespace Meldingbouwer
