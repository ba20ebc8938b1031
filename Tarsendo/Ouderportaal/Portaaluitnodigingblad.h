#pragma once

#include "Kern/Leerlingen/Leerling.h"

#include <QSet>
#include <QString>

#include <functional>

class Administratie;
class QDialog;
class QWidget;

// The sheet that mails a pupil's family the link to the parent portal. Not built yet: it opens as a
// named stand-in.
namespace Portaaluitnodigingblad {

// `uitgenodigd` receives the addresses the invitation went to.
QDialog* open(Administratie& administratie, const Leerling& leerling,
              std::function<void(const QSet<QString>&)> uitgenodigd, QWidget* ouder);

} // namespace Portaaluitnodigingblad
