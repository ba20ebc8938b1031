/*
 * Answers questions about an academy, its subjects and its branches by scanning the store's lists
 * and keeping what matches an id. Each function takes the store by const reference and hands back
 * new values, so sorting happens on copies and the store keeps its own order. Counts and hour
 * lists for a branch or a subject look at the school year in view, while the summary of what hangs
 * on an academy has no year filter. The pupil count of a branch builds on its hour list, so both
 * follow the same choice of hours.
 */
#include "Kern/Academies/Academiegegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Volgordes.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Academiegegevens {

// Counts pupils and lesson hours by academy id over the store's whole lists, whatever their school
// year. A count of zero is left out of the sentence and a count of one takes the singular: 1 pupil
// and 3 hours give "Daarmee verdwijnen ook 1 leerling, 3 lesmomenten", followed by the closing
// words. Only when both are zero does the other sentence appear.
QString watHangtAanAcademie(const Administratie& administratie, const QString& id) {
    const auto p = std::count_if(administratie.leerlingen().cbegin(), administratie.leerlingen().cend(),
                                 [&](const Leerling& l) { return l.academieId == id; });
    const auto u = std::count_if(administratie.lesuren().cbegin(), administratie.lesuren().cend(),
                                 [&](const Lesuur& l) { return l.academieId == id; });
    QStringList delen;
    if (p >= 1)
        delen.append(p == 1 ? u"1 leerling"_s : QString::number(p) + u" leerlingen"_s);
    if (u >= 1)
        delen.append(u == 1 ? u"1 lesmoment"_s : QString::number(u) + u" lesmomenten"_s);
    if (delen.isEmpty())
        return u"Er hangt niets aan."_s;
    return u"Daarmee verdwijnen ook "_s + delen.join(u", "_s) +
           u" \u2014 met hun lessen en hun geschiedenis."_s;
}

QList<Academie::Instrument> instrumentenVanAcademie(const Administratie& administratie,
                                                    const std::optional<QString>& id) {
    const std::optional<Academie> academie = administratie.academieMetId(id);
    if (!academie)
        return {};
    // Sorted on a copy, so the order stored in the academy stays as it is.
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    Volgordes::sorteerInstrumenten(instrumenten);
    return instrumenten;
}

// One pass deals the names over two lists, so the order within each is kept: Piano, a group
// subject Koor and Viool come out as Piano, Viool, Koor.
QStringList vaknamen(const QList<Academie::Instrument>& instrumenten) {
    QStringList individueel;
    QStringList groep;
    for (const Academie::Instrument& instrument : instrumenten)
        (instrument.isGroepsvak() ? groep : individueel).append(instrument.naam);
    return individueel + groep;
}

// Filters the sorted subjects, so the names follow that same order; an id that finds no academy
// gives an empty list.
QStringList groepsvakkenVanAcademie(const Administratie& administratie, const std::optional<QString>& id) {
    QStringList namen;
    for (const Academie::Instrument& instrument : instrumentenVanAcademie(administratie, id))
        if (instrument.vakgroep == Academie::Instrument::groepsvakken)
            namen.append(instrument.naam);
    return namen;
}

qint64 aantalLeerlingenMetVak(const Administratie& administratie, const QString& naam,
                              const QString& academieId) {
    // Enrolments are tied to the academy here through their pupil, so the ids of its pupils are
    // gathered first. The subject is then matched on its exact name, capitals included.
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : administratie.leerlingen())
        if (leerling.academieId == academieId)
            leerlingIds.insert(leerling.id);
    return std::count_if(administratie.inschrijvingen().cbegin(), administratie.inschrijvingen().cend(),
                         [&](const Inschrijving& i) {
                             return leerlingIds.contains(i.leerlingId) && i.instrument == naam &&
                                    i.schooljaar == administratie.schooljaar();
                         });
}

QStringList instrumentnamenVanAcademie(const Administratie& administratie,
                                       const std::optional<QString>& academieId) {
    const std::optional<Academie> academie = administratie.academieMetId(academieId);
    if (!academie)
        return {};
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    Volgordes::sorteerInstrumenten(instrumenten);
    QStringList namen;
    for (const Academie::Instrument& instrument : std::as_const(instrumenten))
        namen.append(instrument.naam);
    QSet<QString> gezien;
    namen = Lijstregels::nietLegeZonderDubbels(namen, gezien);
    // This last sort works on the bare names and settles the final order, whatever order the
    // subject sort gave.
    Volgordes::sorteerTeksten(namen);
    return namen;
}

QList<Academie::Vestiging> vestigingenVanAcademie(const Administratie& administratie,
                                                  const std::optional<QString>& academieId) {
    const std::optional<Academie> academie = administratie.academieMetId(academieId);
    if (!academie)
        return {};
    // An academy without a branch list yields an empty list here, the same as one whose list is
    // empty.
    QList<Academie::Vestiging> uit = academie->alleVestigingen();
    Volgordes::sorteerVestigingen(uit);
    return uit;
}

// The third field is the text to show: with the abbreviation "AM" and a branch "Hoofdschool" it
// reads "AM - Hoofdschool", which tells apart branches of the same name at different academies.
QList<Vestigingsregel> alleVestigingen(const Administratie& administratie) {
    QList<Vestigingsregel> uit;
    for (const Academie& academie : administratie.academies())
        for (const Academie::Vestiging& vestiging : academie.alleVestigingen())
            uit.append({academie.id, vestiging, academie.afkorting() + u" - "_s + vestiging.naam});
    return uit;
}

QList<Lesuur> lesurenVanVestiging(const Administratie& administratie, const QString& vestigingId) {
    QList<Lesuur> uren;
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.schooljaar == administratie.schooljaar() && lesuur.vestiging == vestigingId)
            uren.append(lesuur);
    Volgordes::sorteerLesuren(uren);
    return uren;
}

QList<Lesuur> lesurenInSchooljaar(const Administratie& administratie, const Schooljaar& jaar,
                                  const std::optional<QString>& academieId) {
    if (!academieId)
        return {};
    // Picks the list to read without copying it. With 2024 in view and 2025 as the neighbouring
    // timetable, asking for 2024 reads the store, 2025 reads the neighbour, and 2023 leaves the
    // pointer null and gives an empty list.
    const std::optional<Roosterjaar>& neven = administratie.nevenrooster();
    const QList<Lesuur>* bron = nullptr;
    if (jaar == administratie.schooljaar())
        bron = &administratie.lesuren();
    else if (neven && neven->schooljaar == jaar)
        bron = &neven->lesuren;
    if (!bron)
        return {};
    QList<Lesuur> uren;
    // The year is tested again for each hour, so an hour of another year in the chosen list does
    // not slip through.
    for (const Lesuur& lesuur : *bron)
        if (lesuur.schooljaar == jaar && lesuur.academieId == *academieId)
            uren.append(lesuur);
    Volgordes::sorteerLesuren(uren);
    return uren;
}

// Goes from branch to hour ids, then from enrolments to pupil ids. The second set is what counts a
// pupil once: someone with two enrolments, each with an hour at this branch, adds one.
qint64 aantalLeerlingenVanVestiging(const Administratie& administratie, const QString& vestigingId) {
    QSet<QString> uurIds;
    for (const Lesuur& lesuur : lesurenVanVestiging(administratie, vestigingId))
        uurIds.insert(lesuur.id);
    QSet<QString> leerlingIds;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.schooljaar == administratie.schooljaar() &&
            std::any_of(inschrijving.lesuurIds.cbegin(), inschrijving.lesuurIds.cend(),
                        [&](const QString& id) { return uurIds.contains(id); }))
            leerlingIds.insert(inschrijving.leerlingId);
    return leerlingIds.size();
}

} // namespace Academiegegevens
