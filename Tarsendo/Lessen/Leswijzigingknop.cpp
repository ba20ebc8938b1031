/*
 * Fills a menu with two entries that each build a request and hand it to the caller. Both
 * callbacks are copied into each entry, because the constructor's parameters are gone by the time
 * one is chosen.
 */
#include "Tarsendo/Lessen/Leswijzigingknop.h"

#include "Tarsendo/Onderdelen/Tekstlabel.h"

using namespace Qt::StringLiterals;

Leswijzigingknop::Leswijzigingknop(std::function<QDateTime()> dag,
                                   std::function<void(const Leswijzigingverzoek&)> zet, QWidget* ouder)
    : Glasmenu(u"Leswijziging toevoegen"_s, u"calendar.badge.exclamationmark"_s, false, ouder) {
    setObjectName(u"leswijzigingknop"_s);
    setToolTip(platteTip(
        u"Afwezig melden, of een of meer lessen naar een andere dag of een ander uur verplaatsen"_s));
    voegToe(u"Afwezigheid toevoegen…"_s, {}, [zet, dag] { zet(Leswijzigingverzoek::afwezig(dag())); });
    voegToe(u"Lesverplaatsing toevoegen…"_s, {},
            [zet, dag] { zet(Leswijzigingverzoek::verplaatsDag(dag())); });
}
