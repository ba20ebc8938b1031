/*
 * Decides whether an enrolment may join, switch or leave a lesson hour, and saves the result.
 * Membership is kept in two places: a weekly hour is listed in the enrolment's `lesuurIds`, a
 * one-off hour (`eenmaligOp`) lists the enrolment in its own `deelnemers`. Placing and moving
 * therefore work on a freshly looked-up enrolment, run their checks from school year to academy to
 * subject, room and weekday, and write only after these pass. A refusal comes back as a Plaatsing
 * that tells the reason.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Leerlingen/Leerlinggegevens.h"

using namespace Qt::StringLiterals;

// Placing pupils on lesson hours ------------------------------------------------------------------

namespace {

// The store's own copy of the enrolment: of the year in view, else of the other year's timetable. A
// question answered after the enrolment was deleted finds nothing here, so no stale copy is written.
std::optional<Inschrijving> actueleInschrijving(const Administratie& administratie, const QString& id) {
    if (std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(id))
        return inschrijving;
    if (const std::optional<Roosterjaar>& rooster = administratie.nevenrooster())
        for (const Inschrijving& inschrijving : rooster->inschrijvingen)
            if (inschrijving.id == id)
                return inschrijving;
    return std::nullopt;
}

// A pupil the store does not know passes.
std::optional<Plaatsing> controleerAcademie(const Administratie& administratie,
                                            const Inschrijving& inschrijving, const Lesuur& lesuur) {
    const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
    // An hour of another academy is refused. The academy's name is added to the refusal if that
    // academy can be found.
    if (!leerling || leerling->academieId == lesuur.academieId)
        return std::nullopt;
    const std::optional<Academie> academie = administratie.academieMetId(lesuur.academieId);
    return Plaatsing::andereAcademie(academie ? std::optional<QString>(academie->naam) : std::nullopt);
}

// A group hour is never full; an individual hour with `maxLeerlingen` 0 always is.
std::optional<Plaatsing> controleerVakEnPlaats(const Administratie& administratie,
                                               const Inschrijving& inschrijving, const Lesuur& lesuur) {
    if (!Leerlinggegevens::pastInLesuur(administratie, inschrijving, lesuur))
        return Plaatsing::anderVak();
    // An hour without a subject of its own has limited room: with `maxLeerlingen` 2 and two
    // enrolments, 2 >= 2 means full.
    if (!lesuur.vak && administratie.inschrijvingenVanLesuur(lesuur.id).size() >= lesuur.maxLeerlingen)
        return Plaatsing::zitVol();
    return std::nullopt;
}

} // namespace

Plaatsing Administratie::plaats(const Inschrijving& gegeven, const QString& lesuurId) {
    const std::optional<Inschrijving> gevonden = actueleInschrijving(*this, gegeven.id);
    // An enrolment or hour that no longer exists ends quietly as placed: nothing is written and no
    // refusal is shown.
    if (!gevonden)
        return Plaatsing::geplaatst();
    Inschrijving inschrijving = *gevonden;
    std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur)
        return Plaatsing::geplaatst();
    if (lesuur->schooljaar != inschrijving.schooljaar)
        return Plaatsing::anderJaar(lesuur->schooljaar);
    if (std::optional<Plaatsing> academie = controleerAcademie(*this, inschrijving, *lesuur))
        return *academie;
    // Comes before the check for room, so an enrolment that already sits in a full hour is
    // reported as placed and not as refused.
    if (lesuur->eenmaligOp ? lesuur->deelnemers.contains(inschrijving.id)
                           : inschrijving.lesuurIds.contains(lesuur->id))
        return Plaatsing::geplaatst();
    if (std::optional<Plaatsing> geweigerd = controleerVakEnPlaats(*this, inschrijving, *lesuur))
        return *geweigerd;
    // A one-off hour takes the enrolment into its own list, so the hour is saved and not the
    // enrolment. The weekday rule below is skipped for it.
    if (lesuur->eenmaligOp) {
        lesuur->deelnemers.append(inschrijving.id);
        bewaarLesuur(*lesuur);
        geefGroepsrepertoire(lesuur->id, inschrijving.id);
        return Plaatsing::geplaatst();
    }
    // At most one weekly hour per weekday: an enrolment with a lesson on Monday is refused a
    // second Monday hour. One-off hours do not count.
    for (const Lesuur& eigen : lesurenVanInschrijving(inschrijving))
        if (!eigen.eenmaligOp && eigen.weekdag == lesuur->weekdag)
            return Plaatsing::alOpDieDag(eigen);
    inschrijving.lesuurIds.append(lesuur->id);
    bewaarInschrijving(inschrijving);
    return Plaatsing::geplaatst();
}

Plaatsing Administratie::verplaats(const Inschrijving& gegeven, const QString& bronId,
                                   const QString& doelId) {
    if (bronId == doelId)
        return Plaatsing::geplaatst();
    const std::optional<Inschrijving> gevonden = actueleInschrijving(*this, gegeven.id);
    if (!gevonden)
        return Plaatsing::geplaatst();
    Inschrijving inschrijving = *gevonden;
    const std::optional<Lesuur> doel = lesuurMetId(doelId);
    if (!doel)
        return Plaatsing::geplaatst();
    // A move never takes an enrolment into another school year's timetable.
    if (doel->schooljaar != inschrijving.schooljaar)
        return Plaatsing::anderJaar(doel->schooljaar);
    if (std::optional<Plaatsing> academie = controleerAcademie(*this, inschrijving, *doel))
        return *academie;
    const std::optional<Lesuur> bron = lesuurMetId(bronId);
    // If either side is a one-off hour, the two memberships live in different records, so the move
    // is done as a placing followed by a removal. A refused placing leaves the source untouched.
    if (doel->eenmaligOp || (bron && bron->eenmaligOp)) {
        // The source is left only once the target took the enrolment.
        const Plaatsing uitkomst = plaats(inschrijving, doel->id);
        if (uitkomst.geval == Plaatsing::Geval::geplaatst)
            haalUitLesuur(inschrijving.id, bronId);
        return uitkomst;
    }
    // Already in the target hour, so only the source has to go; adding the target again would list
    // it twice.
    if (inschrijving.lesuurIds.contains(doel->id)) {
        haalUitLesuur(inschrijving.id, bronId);
        return Plaatsing::geplaatst();
    }
    if (std::optional<Plaatsing> geweigerd = controleerVakEnPlaats(*this, inschrijving, *doel))
        return *geweigerd;
    // The hour it leaves does not count for the weekday, so a move within one day is allowed.
    for (const Lesuur& eigen : lesurenVanInschrijving(inschrijving))
        if (!eigen.eenmaligOp && eigen.id != bronId && eigen.weekdag == doel->weekdag)
            return Plaatsing::alOpDieDag(eigen);
    // Both changes go into one save, so no state is stored in which the enrolment has neither hour
    // or both. A source it was not in simply removes nothing.
    inschrijving.lesuurIds.removeAll(bronId);
    inschrijving.lesuurIds.append(doel->id);
    bewaarInschrijving(inschrijving);
    return Plaatsing::geplaatst();
}

void Administratie::haalUitLesuur(const QString& inschrijvingId, const QString& lesuurId) {
    // The hour decides where the membership is stored. An hour that cannot be found is treated as
    // a weekly one, so its id can still be cleared from the enrolment.
    if (std::optional<Lesuur> lesuur = lesuurMetId(lesuurId); lesuur && lesuur->eenmaligOp) {
        haalUitEenmaligLesuur(inschrijvingId, lesuurId);
        return;
    }
    std::optional<Inschrijving> inschrijving = actueleInschrijving(*this, inschrijvingId);
    // Nothing is saved when the enrolment is gone or does not hold this hour.
    if (!inschrijving || !inschrijving->lesuurIds.contains(lesuurId))
        return;
    inschrijving->lesuurIds.removeAll(lesuurId);
    bewaarInschrijving(*inschrijving);
}

// Clears the weekly hours alone: taking part in a one-off hour is recorded on that hour and stays
// as it is.
void Administratie::haalUitAlleLesuren(const QString& inschrijvingId) {
    std::optional<Inschrijving> inschrijving = actueleInschrijving(*this, inschrijvingId);
    if (!inschrijving || inschrijving->lesuurIds.isEmpty())
        return;
    inschrijving->lesuurIds.clear();
    bewaarInschrijving(*inschrijving);
}
