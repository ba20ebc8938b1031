/*
 * Turns a flat list of lesson hours into the sections and texts of the palette, without building a
 * widget. dagen takes the weekdays from weekdagenMetLesuren, filters the hours again for each of
 * them and makes the badges. Everything works on its arguments alone, so two results can be
 * compared to see whether the palette changed.
 */
#include "Tarsendo/Planner/Urenpalet.h"

#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Lesmomentblok.h"
#include "Tarsendo/Planner/Lesurenlading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString Urenpalet::ondertitel =
    u"Sleep een uur op een leerling · klik bij de leerling voor voorkeur · rechtsklik om weg te halen"_s;
const QString Urenpalet::blokhulp = u"Het hele blok"_s;

QString Urenpalet::Badge::lading() const {
    return Lesurenlading::tekst(lesuurIds);
}

QString Urenpalet::titel(const Schooljaar& jaar) {
    return u"Lesuren "_s + jaar.label();
}

QList<Weekdag> Urenpalet::weekdagenMetLesuren(const QList<Lesuur>& lesuren) {
    QList<Weekdag> dagen;
    for (const Lesuur& uur : lesuren)
        if (!dagen.contains(uur.weekdag))
            dagen.append(uur.weekdag);
    // The days were gathered in order of first appearance; the sort frees the result from the
    // order of the list.
    std::ranges::sort(dagen);
    return dagen;
}

QList<Urenpalet::Dag> Urenpalet::dagen(const QList<Lesuur>& lesuren) {
    QList<Dag> uit;
    for (const Weekdag weekdag : weekdagenMetLesuren(lesuren)) {
        QList<Lesuur> vandaag;
        for (const Lesuur& uur : lesuren)
            if (uur.weekdag == weekdag)
                vandaag.append(uur);
        Dag dag{weekdag, Weergave::metHoofdletter(Weekdagen::naam(weekdag)), {}};
        // A block of one hour is skipped, as its single badge below already drags it. Hours of
        // 14:00–14:50, 14:50–15:40 and 19:00–19:50 give the badge 14:00–15:40 with two ids, then
        // three badges with one id each.
        for (const Lesmomentblok& blok : Lesmomentblok::vanLesuren(vandaag))
            if (blok.lesuurIds.size() >= 2)
                dag.badges.append(
                    {tijdVanMinuten(blok.beginMinuut) + u'\u2013' + tijdVanMinuten(blok.eindMinuut),
                     Stand::kan, blokhulp, blok.lesuurIds});
        for (const Lesuur& uur : std::as_const(vandaag))
            dag.badges.append({uur.begintijd(), Stand::uit, uur.omschrijving(), {uur.id}});
        uit.append(dag);
    }
    return uit;
}

QString Urenpalet::overnemingsuitleg(const Schooljaar& jaar) {
    return u"Maak ze in het weekrooster van "_s + jaar.label() +
           u": klik op een vrije plek voor een lesuur, en kom daarna hier terug."_s;
}

QString Urenpalet::weekroosterknop(const Schooljaar& jaar, const Schooljaar& vandaag) {
    return jaar == vandaag ? u"Open het weekrooster"_s : u"Toon "_s + jaar.label();
}
