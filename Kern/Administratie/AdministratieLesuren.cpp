/*
 * Makes, moves and deletes lesson hours and keeps the records that refer to them in step. Making
 * or moving an hour first asks Lesdagen::heeftBotsing about clashes, and a refusal returns before
 * anything is saved. Both ways of making an hour start from the same base record and add their own
 * fields before one bewaarLesuur. Deleting reaches further: the hour leaves the timetables in
 * memory, then the moved lessons and enrolments that point to it, and last the store.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Takes every reference to the hour out of the enrolment; whether there was one.
bool laatLesuurLos(Inschrijving& inschrijving, const QString& lesuurId) {
    bool verwezen = inschrijving.lesuurIds.removeAll(lesuurId) > 0;
    // The |= runs its right-hand side in any case, so the choices go even when lesuurIds already
    // held the id; a short-circuiting || would leave them behind.
    verwezen |= inschrijving.lesmomenten.removeIf(
                    [&](const Lesmomentkeuze& keuze) { return keuze.lesuurId == lesuurId; }) > 0;
    if (inschrijving.voorstel && inschrijving.voorstel->lesuurId == lesuurId) {
        inschrijving.voorstel.reset();
        verwezen = true;
    }
    return verwezen;
}

// A new hour of the year in view at that moment and place.
Lesuur nieuwLesuurVan(const QString& academieId, const Schooljaar& jaar, Weekdag weekdag, qint64 beginMinuut,
                      qint64 duurMinuten, const std::optional<QString>& vestiging,
                      const std::optional<QString>& lokaal) {
    // The pupil limit, subject, one-off date and participants stay at their defaults here; the
    // callers fill in what they need before saving.
    Lesuur lesuur;
    lesuur.id = nieuweUuid();
    lesuur.academieId = academieId;
    lesuur.schooljaar = jaar;
    lesuur.weekdag = weekdag;
    lesuur.beginMinuut = beginMinuut;
    lesuur.duurMinuten = duurMinuten;
    lesuur.vestiging = vestiging;
    lesuur.lokaal = lokaal;
    return lesuur;
}

} // namespace

// New hours ------------------------------------------------------------------------------------------

std::optional<Lesuur> Administratie::maakLesuur(const QString& academieId, Weekdag weekdag,
                                                qint64 beginMinuut, qint64 duurMinuten,
                                                const std::optional<QString>& vestiging,
                                                const std::optional<QString>& lokaal, qint64 maxLeerlingen,
                                                const std::optional<QString>& vak) {
    // Without a subject this test is skipped and the hour is one for individual lessons.
    if (vak && !Academiegegevens::groepsvakkenVanAcademie(*this, academieId).contains(*vak))
        return std::nullopt;
    if (Lesdagen::heeftBotsing(*this, weekdag, beginMinuut, duurMinuten))
        return std::nullopt;
    Lesuur lesuur =
        nieuwLesuurVan(academieId, schooljaar(), weekdag, beginMinuut, duurMinuten, vestiging, lokaal);
    lesuur.maxLeerlingen = maxLeerlingen;
    lesuur.vak = vak;
    bewaarLesuur(lesuur);
    return lesuur;
}

std::optional<Lesuur> Administratie::maakLosseLes(const QString& academieId, const QDateTime& datum,
                                                  qint64 beginMinuut, qint64 duurMinuten,
                                                  const std::optional<QString>& vestiging,
                                                  const std::optional<QString>& lokaal,
                                                  const QStringList& inschrijvingIds, bool zonderBotsingstest,
                                                  const Kalender& kalender) {
    // The weekday follows from the date in the given calendar, so the two cannot contradict each
    // other.
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    if (!zonderBotsingstest &&
        Lesdagen::heeftBotsing(*this, weekdag, beginMinuut, duurMinuten, std::nullopt, datum))
        return std::nullopt;
    Lesuur lesuur =
        nieuwLesuurVan(academieId, schooljaar(), weekdag, beginMinuut, duurMinuten, vestiging, lokaal);
    // Counted before unknown or unfitting enrolments drop out.
    lesuur.maxLeerlingen = std::max<qint64>(inschrijvingIds.size(), 4);
    // Settled on the whole list first, because the loop below uses it to decide who may join.
    lesuur.vak = Leerlinggegevens::groepsvakVanInschrijvingen(*this, inschrijvingIds);
    // Only the day is kept here; the time of day is in beginMinuut.
    lesuur.eenmaligOp = kalender.beginVanDag(datum);
    for (const QString& id : inschrijvingIds) {
        const std::optional<Inschrijving> inschrijving = inschrijvingMetId(id);
        if (!inschrijving)
            continue;
        // With a subject only enrolments whose instrument equals it join; without one only those
        // outside the group subjects do. The others are skipped silently, so the saved hour can
        // have fewer participants than ids were given.
        if (lesuur.vak ? inschrijving->instrument == *lesuur.vak : !isGroepsvak(*inschrijving))
            lesuur.deelnemers.append(id);
    }
    bewaarLesuur(lesuur);
    return lesuur;
}

// A missing weekday or start keeps the present one. On a clash the result is false and nothing is
// saved, as the changes are made on a copy.
bool Administratie::verplaatsLesuur(const Lesuur& lesuur, std::optional<Weekdag> weekdag,
                                    std::optional<qint64> beginMinuut) {
    Lesuur verplaatst = lesuur;
    verplaatst.weekdag = weekdag.value_or(lesuur.weekdag);
    verplaatst.beginMinuut = beginMinuut.value_or(lesuur.beginMinuut);
    // Its own id goes along to be left out: an hour of 600 to 660 that shifts to 610 would
    // otherwise overlap its own old place.
    if (Lesdagen::heeftBotsing(*this, verplaatst.weekdag, verplaatst.beginMinuut, verplaatst.duurMinuten,
                               lesuur.id))
        return false;
    bewaarLesuur(verplaatst);
    return true;
}

void Administratie::haalUitEenmaligLesuur(const QString& inschrijvingId, const QString& lesuurId) {
    std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    // Weekly hours are left alone; only a one-off hour has its participants edited here. It stays,
    // even when the last participant leaves.
    if (!lesuur || !lesuur->eenmaligOp)
        return;
    lesuur->deelnemers.removeAll(inschrijvingId);
    bewaarLesuur(*lesuur);
}

// Deleting an hour -----------------------------------------------------------------------------------

void Administratie::verwijderLesuur(const QString& id) {
    const Schrijfronde ronde(*this);
    // Looked up before the removal below, since afterwards inPlaatsVan can no longer be read. An
    // unknown id counts as no replacement, yet references to it are still cleared.
    const std::optional<Lesuur> uur = lesuurMetId(id);
    const bool vervanging = uur && uur->inPlaatsVan;
    wijzigLesuren([&](QList<Lesuur>& lijst) { verwijderAlleMetId(lijst, id); });
    // An hour of the other year's timetable in view must leave that grid too.
    if (m_nevenrooster && std::any_of(m_nevenrooster->lesuren.cbegin(), m_nevenrooster->lesuren.cend(),
                                      [&](const Lesuur& l) { return l.id == id; })) {
        Roosterjaar rooster = *m_nevenrooster;
        verwijderAlleMetId(rooster.lesuren, id);
        zetNevenrooster(std::move(rooster));
    }
    // A lesson moved to this replacement hour takes place again at its own time.
    if (vervanging) {
        // A copy of the list, so that bewaarLes cannot change what is being looped over; the
        // enrolments below are handled the same way.
        const QList<Les> alle = lessen();
        for (Les les : alle) {
            if (les.afgelast && les.afgelast->naarLesuurId == id) {
                les.afgelast.reset();
                bewaarLes(les);
            }
        }
    }
    const QList<Inschrijving> alle = inschrijvingen();
    for (Inschrijving inschrijving : alle)
        if (laatLesuurLos(inschrijving, id))
            bewaarInschrijving(inschrijving);
    // The id is captured by value, so the task does not depend on the caller's string still
    // existing when it runs.
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderLesuur(id); },
                  u"Lesmoment "_s + Weergave::aangehaald(id));
}
