#include "Tarsendo/Hoofdscherm/Zijbalkcijfers.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

Zijbalkcijfers Zijbalkcijfers::tel(const Administratie& a, const QDateTime& nu, const Kalender& kalender) {
    Zijbalkcijfers c;

    c.vandaag = Lesdagen::lesurenOpDatum(a, nu, kalender).size();
    for (const Lesuur& uur : a.lesuren())
        if (!uur.eenmaligOp && uur.schooljaar == a.schooljaar())
            ++c.lesmomenten;

    for (const Les& les : a.lessen()) {
        if (les.heeftInhoud())
            ++c.alleLessen;
        if (!les.isGroepsles())
            c.leerlingmateriaal += les.tekeningIds.size() + les.bijlagen.size() + les.opnames.size();
    }

    // The lines the lesson-change screen shows: one per hour and change, however many pupils.
    c.leswijzigingen = a.leswijzigingen(nu, kalender).size();
    // What "Alle activiteiten" lists: a hidden appointment is not on the page, so not in its count.
    c.activiteiten =
        std::ranges::count_if(Activiteitgegevens::komendeActiviteiten(a, nu),
                              [](const Activiteit& activiteit) { return !activiteit.verborgen; });
    const Kalender brussel = belgischeKalender();
    const QDateTime beginInBrussel = brussel.beginVanDag(nu);
    for (const Activiteit& activiteit : a.activiteiten())
        if (activiteit.staatBijToonmomenten() &&
            (activiteit.datumVolgt || activiteit.laatsteDag(brussel) >= beginInBrussel))
            ++c.toonmomenten;

    c.alleWerken = Bibliotheekgegevens::alleWerken(a).size();
    for (const Werk& werk : a.werken())
        c.favorieten += werk.favoriet ? 1 : 0;
    c.eigenMateriaal = a.materiaal().size();
    for (const Deling& deling : a.gedeeldDoorMij())
        c.delingenDoorMij += deling.isGebruikt() ? 1 : 0;
    for (const Deling& deling : a.gedeeldMetMij())
        c.geleendeBibliotheken += deling.isGebruikt() ? 1 : 0;
    // Counted where they stand: the sorted list of the pupils screen is not needed for a number.
    for (const Leerling& leerling : a.leerlingen()) {
        if (!leerling.actief)
            continue;
        ++c.alleLeerlingen;
        if (Leerlinggegevens::isOnvolledig(a, leerling))
            ++c.onvolledigeLeerlingen;
    }
    for (const Ouderbericht& bericht : a.ouderberichten())
        c.ongelezenBerichten += bericht.gelezenOp ? 0 : 1;
    c.gearchiveerd = a.aantalGearchiveerd();
    c.ontbrekendeLessen = Lesdagen::aantalOntbrekendeLessen(a, nu, kalender);
    return c;
}
