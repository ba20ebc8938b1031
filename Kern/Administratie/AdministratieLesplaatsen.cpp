// The places of a day a piece of own material can be put on: group hours and the pupils of the
// individual hours who have a lesson then.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// A group hour gives one place, under the id its lesson uses instead of an enrolment. An
// individual hour gives a place for each pupil with a lesson that day, so it may give none.
QList<Administratie::Lesplaats> Administratie::lesplaatsen(const QDateTime& datum,
                                                           const Kalender& kalender) const {
    QList<Lesuur> uren = Lesdagen::lesurenOpDatum(*this, datum, kalender);
    // Stable, so hours that start together keep the order in which `Lesdagen` gave them.
    std::ranges::stable_sort(uren, {}, &Lesuur::beginMinuut);
    QList<Lesplaats> plaatsen;
    for (const Lesuur& uur : std::as_const(uren)) {
        // Minutes since midnight to a clock time, both parts padded to two digits: 965 gives 16
        // and 5, so "16:05".
        const QString tijd = u"%1:%2"_s.arg(uur.beginMinuut / 60, 2, 10, QChar(u'0'))
                                 .arg(uur.beginMinuut % 60, 2, 10, QChar(u'0'));
        if (uur.isGroepsuur()) {
            plaatsen.append({Les::groepsinschrijvingId(uur.id), naamVanGroepsuur(uur), tijd});
            continue;
        }
        for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(uur.id)) {
            if (!Lesdagen::heeftLesOpDatum(*this, inschrijving, datum, kalender))
                continue;
            const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
            // Stays when the enrolment's pupil can't be found; a pupil who is found but has no
            // name gets a different text.
            QString naam = u"Leerling"_s;
            if (leerling) {
                naam = leerling->volledigeNaam();
                if (naam.isEmpty())
                    naam = u"Naamloze leerling"_s;
            }
            plaatsen.append({inschrijving.id, naam, tijd});
        }
    }
    return plaatsen;
}

// `plaatsId` is the id from a `Lesplaats`, so an enrolment or a group hour. The lesson may be a
// new one, not saved at this point.
QCoro::Task<bool> Administratie::voegMateriaalToeAanLesplaats(Materiaalstuk stuk, QString plaatsId,
                                                              QDateTime datum) {
    Les les = Lesdagen::lesOpDatumOfNieuw(*this, plaatsId, datum);
    co_return (co_await kopieerMateriaalNaarLes(std::move(stuk), std::move(les))).has_value();
}
