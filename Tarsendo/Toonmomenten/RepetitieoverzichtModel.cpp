/*
 * Turns rehearsals into ready-to-show cards in one pass, with the day written in the calendar's
 * locale and the hour rows made by `Uurdeelnemers::rij`.
 */
#include "Tarsendo/Toonmomenten/RepetitieoverzichtModel.h"

using namespace Qt::StringLiterals;

RepetitieoverzichtModel RepetitieoverzichtModel::maak(const Administratie& administratie,
                                                      const QList<Activiteit>& repetities,
                                                      const Kalender& kalender) {
    RepetitieoverzichtModel model;
    for (const Activiteit& repetitie : repetities) {
        // The card holds its own copy of the rehearsal; one without hours still gets a card, with
        // no rows.
        Kaart kaart{repetitie,
                    kalender.locale().toString(kalender.dag(repetitie.datum), u"dddd d MMMM"_s),
                    repetitie.plaats,
                    {}};
        for (const Repetitieuur& uur : repetitie.uren)
            kaart.rijen.append(Uurdeelnemers::rij(uur, administratie, kalender));
        model.kaarten.append(kaart);
    }
    return model;
}
