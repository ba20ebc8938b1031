/*
 * Turns a list of lesson hours into the texts of a printed week timetable. The outer maak groups
 * the hours by weekday and sorts each day, then has Uur::maak look up place, occupancy and pupils
 * in the Administratie for each card.
 */
#include "Kern/Lessen/Roosterafdruk.h"

#include "Kern/Administratie/Administratie.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Roosterafdruk::Uur Roosterafdruk::Uur::maak(const Lesuur& lesuur, const Administratie& administratie) {
    Uur uur;
    uur.id = lesuur.id;
    uur.tijd = lesuur.tijdvak();
    uur.plaats = administratie.academieEnVestiging(lesuur);
    // A missing or empty room adds nothing, so the place never ends in a loose separator.
    if (lesuur.lokaal && !lesuur.lokaal->isEmpty())
        uur.plaats += u" · "_s + *lesuur.lokaal;
    uur.vak = lesuur.vak;
    uur.bezetting = administratie.bezettingVanLesuur(lesuur);
    for (const Inschrijving& inschrijving : administratie.inschrijvingenVanLesuur(lesuur.id)) {
        const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
        // An enrolment whose pupil is not found still gets a line, as "?", so the card keeps one
        // line per enrolment.
        const QString naam = leerling ? leerling->weergavenaam() : u"?"_s;
        const std::optional<QString> leerjaar = inschrijving.leerjaartekst();
        uur.namen.append(leerjaar ? naam + u" · "_s + *leerjaar : naam);
    }
    return uur;
}

Roosterafdruk Roosterafdruk::maak(const Administratie& administratie, const QList<Lesuur>& uren,
                                  const QString& ondertitel) {
    Roosterafdruk afdruk;
    afdruk.titel = u"Weekrooster "_s + administratie.schooljaar().label();
    afdruk.ondertitel = ondertitel;
    for (Weekdag weekdag : Weekdagen::alle()) {
        QList<Lesuur> vandaag;
        for (const Lesuur& lesuur : uren)
            if (lesuur.weekdag == weekdag)
                vandaag.append(lesuur);
        if (vandaag.isEmpty())
            continue;
        // Stable, so two hours with the same beginMinuut stay in the order they have in uren.
        std::stable_sort(vandaag.begin(), vandaag.end(),
                         [](const Lesuur& a, const Lesuur& b) { return a.beginMinuut < b.beginMinuut; });
        Dag dag{Weekdagen::naam(weekdag), {}};
        for (const Lesuur& lesuur : std::as_const(vandaag))
            dag.uren.append(Uur::maak(lesuur, administratie));
        afdruk.dagen.append(dag);
    }
    return afdruk;
}
