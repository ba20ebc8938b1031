/*
 * Derives the progress of the step plan from the store on every call and keeps no state. stapKlaar
 * judges a single step, from a tick by hand or from the data; the next step and the count both run
 * it over the ordered list, so they agree with each other.
 */
#include "Kern/Hulp/Stapvoortgang.h"

#include "Kern/Administratie/Administratie.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool stapKlaar(const Administratie& a, Startstap stap, const QSet<Startstap>& begrepen) {
    // A tick on a step that may not be ticked is ignored, and the data decide. Without a tick, a
    // tickable step can still be done through the data.
    if (Startstappen::isAfvinkbaar(stap) && begrepen.contains(stap))
        return true;
    const QList<Academie>& academies = a.academies();
    switch (stap) {
    case Startstap::vakken:
        return std::any_of(academies.begin(), academies.end(),
                           [](const Academie& academie) { return !academie.instrumenten.isEmpty(); });
    case Startstap::leerlingen:
        // Archived pupils count too.
        return !a.leerlingen().isEmpty() || a.aantalGearchiveerd() > 0;
    case Startstap::vestigingen:
        // Every academy starts with one location, its main school.
        return std::any_of(academies.begin(), academies.end(),
                           [](const Academie& academie) { return academie.alleVestigingen().size() >= 2; });
    case Startstap::afzender:
        // all_of is true for an empty list, so without the first test this step would count as
        // done before there is an academy.
        return !academies.isEmpty() &&
               std::all_of(academies.begin(), academies.end(), [](const Academie& academie) {
                   return academie.afzender && academie.afzender->email.contains(u'@');
               });
    case Startstap::lesmomenten:
        // One lesson hour that is not one-off is enough.
        return std::any_of(a.lesuren().begin(), a.lesuren().end(),
                           [](const Lesuur& lesuur) { return !lesuur.isEenmalig(); });
    case Startstap::indelen:
        return std::any_of(
            a.inschrijvingen().begin(), a.inschrijvingen().end(),
            [](const Inschrijving& inschrijving) { return !inschrijving.lesuurIds.isEmpty(); });
    case Startstap::vakanties:
        return std::any_of(a.activiteiten().begin(), a.activiteiten().end(),
                           [](const Activiteit& activiteit) { return activiteit.lesvrij; });
    }
    return false;
}

// Steps may be finished out of order: with only vakken and vestigingen done this gives leerlingen,
// while aantalStappenKlaar gives 2.
std::optional<Startstap> volgendeStap(const Administratie& a, const QSet<Startstap>& begrepen) {
    for (const Startstap stap : Startstappen::alle()) {
        if (!stapKlaar(a, stap, begrepen))
            return stap;
    }
    return std::nullopt;
}

int aantalStappenKlaar(const Administratie& a, const QSet<Startstap>& begrepen) {
    int klaar = 0;
    for (const Startstap stap : Startstappen::alle())
        klaar += stapKlaar(a, stap, begrepen) ? 1 : 0;
    return klaar;
}
