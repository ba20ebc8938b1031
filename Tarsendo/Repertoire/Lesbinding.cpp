/*
 * Reaches an open sheet's lesson through a guarded pointer: once the sheet is gone, reading gives
 * the lesson as it was at binding and writing does nothing.
 */
#include "Tarsendo/Repertoire/Lesbinding.h"

#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QPointer>

Lesbinding Lesbinding::van(Lesbladstaat& staat) {
    QPointer<Lesbladstaat> wacht(&staat);
    Les laatste = staat.les();
    return Lesbinding{
        [wacht, laatste] { return wacht ? wacht->les() : laatste; },
        [wacht](Les les) {
            if (wacht)
                wacht->wijzig([&](Les& kopie) {
                    kopie.repertoireIds = les.repertoireIds;
                    kopie.werkIds = les.werkIds;
                });
        },
    };
}
