/*
 * Works out the overview's rows and its line of unplaced participants from the store and one
 * activity, without changing either.
 */
#include "Tarsendo/Toonmomenten/SpeelmomentoverzichtModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"

using namespace Qt::StringLiterals;

SpeelmomentoverzichtModel SpeelmomentoverzichtModel::maak(const Administratie& administratie,
                                                          const Activiteit& toonmoment,
                                                          const Kalender& kalender) {
    SpeelmomentoverzichtModel model;
    // The activity is const, so a copy is sorted and the caller's order stays as it was.
    QList<Repetitieuur> uren = toonmoment.uren;
    Activiteit::sorteerUrenOpBegin(uren);
    for (const Repetitieuur& uur : std::as_const(uren))
        model.rijen.append(Uurdeelnemers::rij(uur, administratie, kalender));
    QStringList deelnemers;
    for (const Toonprogramma& programma :
         Activiteitgegevens::deelnemersprogrammas(administratie, toonmoment.id))
        deelnemers.append(programma.inschrijvingId);
    const QStringList over = Uurdeelnemers::ongeplaatst(deelnemers, toonmoment.uren);
    // There is no test for an activity without moments here, whereas the sheet's
    // `nietGeplaatstTekst` gives no line in that case.
    if (!over.isEmpty())
        model.nietGeplaatst = u"Nog in geen speelmoment: "_s + Uurdeelnemers::namen(over, administratie);
    return model;
}
