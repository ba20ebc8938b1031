#include "Tarsendo/Leerlingen/Leerlingmenu.h"

#include "Tarsendo/Leerlingen/Leerlingacties.h"

#include <QMenu>

void Leerlingmenu::vul(QMenu& menu, const QStringList& ids, Leerlingacties& acties) {
    Q_UNUSED(menu)
    Q_UNUSED(ids)
    Q_UNUSED(acties)
}
