/*
 * Saves pupils, enrolments and lesson hours, and works out who belongs to an hour. Enrolment saves
 * come together in `bewaarInschrijvingen`, which adjusts each record to its pupil, hours and
 * previous version before memory and store get it. Saving or archiving a pupil therefore passes on
 * to that pupil's enrolments. Members of a regular hour come from an index kept per school year,
 * those of a one-time hour from its own participants, and day swaps are applied on top. Removing
 * an enrolment takes its lessons along first.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Lesuurbezetting.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

// Single records ---------------------------------------------------------------------------------

void Administratie::bewaarLeerling(const Leerling& leerling) {
    // Lives until the function returns, so the pupil and the enrolments that follow fall within
    // one round.
    const Schrijfronde ronde(*this);
    // The pupil must be in the list before the enrolments are saved, because `metLeerlingnaam`
    // looks up the name there and would otherwise put the old one back.
    wijzigLeerlingen([&](QList<Leerling>& lijst) { Lijsten::zetOpId(lijst, leerling); });
    opAchtergrond([leerling](Bewaarplaats& b) { return b.bewaarLeerling(leerling); },
                  u"Leerling "_s + Weergave::aangehaald(leerling.weergavenaam()));
    // Only enrolments whose cached name is missing or stale are written again.
    const QString naam = leerling.volledigeNaam();
    // A list of its own to walk, as `bewaarInschrijving` changes the enrolments meanwhile.
    const QList<Inschrijving> alle = inschrijvingen();
    for (const Inschrijving& inschrijving : alle)
        if (inschrijving.leerlingId == leerling.id && inschrijving.leerlingnaam != naam)
            bewaarInschrijving(inschrijving);
}

void Administratie::archiveerLeerling(const QString& leerlingId) {
    const Schrijfronde ronde(*this);
    std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    // A pupil who is already archived stops here, which keeps the archive count from rising twice
    // for the same pupil.
    if (!leerling || !leerling->actief)
        return;
    const QList<Inschrijving> alle = inschrijvingen();
    // Each enrolment stays but gives up its hours, so the pupil no longer takes a place in them.
    // The loop variable is a copy that can be edited.
    for (Inschrijving inschrijving : alle) {
        if (inschrijving.leerlingId != leerlingId || inschrijving.lesuurIds.isEmpty())
            continue;
        inschrijving.lesuurIds.clear();
        bewaarInschrijving(inschrijving);
    }
    leerling->actief = false;
    bewaarLeerling(*leerling);
    // Reached only when a pupil goes from active to archived, so one is added per real change.
    zetAantalGearchiveerd(aantalGearchiveerd() + 1);
}

qint64 Administratie::archiveerLeerlingen(const QStringList& leerlingIds) {
    const Schrijfronde ronde(*this);
    for (const QString& id : leerlingIds)
        archiveerLeerling(id);
    // Counts the ids that were given, including unknown or already archived pupils: three ids of
    // which one was archived before still give 3.
    return leerlingIds.size();
}

std::optional<Inschrijving> Administratie::schrijfLeerlingIn(const QString& leerlingId,
                                                             const Schooljaar& jaar,
                                                             const std::function<void(Inschrijving&)>& vul) {
    const std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    // An enrolment needs a known pupil whose academy is known as well.
    if (!leerling || !academieMetId(leerling->academieId))
        return std::nullopt;
    // A pupil who already has an enrolment in this year gets no second one here; another subject
    // goes through `voegVakToe`.
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == leerlingId && inschrijving.schooljaar == jaar)
            return std::nullopt;
    Inschrijving inschrijving;
    inschrijving.id = nieuweUuid();
    inschrijving.leerlingId = leerlingId;
    inschrijving.schooljaar = jaar;
    inschrijving.instrument = leerling->instrument.value_or(QString());
    // Filled before the write: a second write of the same document could land before the first.
    if (vul)
        vul(inschrijving);
    // Set after `vul`, so the name matches the pupil whatever was filled in, and the returned
    // record carries it too.
    inschrijving = metLeerlingnaam(inschrijving);
    bewaarInschrijving(inschrijving);
    // This is the record as handed over. Hours that `bewaarInschrijvingen` removes from its own
    // copy show up only when the enrolment is looked up again.
    return inschrijving;
}

std::optional<Inschrijving> Administratie::voegVakToe(const QString& vak, const QString& leerlingId,
                                                      const Schooljaar& jaar) {
    const QList<Inschrijving> eigen =
        Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(*this, leerlingId, jaar);
    // A subject is added to an existing enrolment of that year; the check also protects the
    // `first()` calls below, which need a list that is not empty.
    if (eigen.isEmpty() || vak.isEmpty())
        return std::nullopt;
    for (const Inschrijving& inschrijving : eigen)
        if (inschrijving.instrument == vak)
            return std::nullopt;
    Inschrijving inschrijving;
    inschrijving.id = nieuweUuid();
    inschrijving.leerlingId = leerlingId;
    inschrijving.schooljaar = jaar;
    inschrijving.instrument = vak;
    // The target group and option are taken over from the first enrolment of that year; the hours
    // start out empty.
    inschrijving.doelgroep = eigen.first().doelgroep;
    inschrijving.optie = eigen.first().optie;
    inschrijving = metLeerlingnaam(inschrijving);
    bewaarInschrijving(inschrijving);
    return inschrijving;
}

QString Administratie::academieEnVestiging(const Lesuur& lesuur) const {
    const QString geen = u"Geen vestiging"_s;
    const std::optional<Academie> academie = academieMetId(lesuur.academieId);
    if (!academie)
        return geen;
    const std::optional<Academie::Vestiging> vestiging = academie->vestigingMetId(lesuur.vestiging);
    // A known academy without a matching branch gives "AB - Geen vestiging" for the abbreviation
    // AB; without an academy only "Geen vestiging" is left.
    return academie->afkorting() + u" - "_s + (vestiging ? vestiging->naam : geen);
}

Inschrijving Administratie::metLeerlingnaam(Inschrijving inschrijving) const {
    // If the pupil is not found, the name already in the record is kept.
    if (const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId)) {
        const QString naam = leerling->volledigeNaam();
        if (inschrijving.leerlingnaam != naam)
            inschrijving.leerlingnaam = naam;
    }
    return inschrijving;
}

void Administratie::bewaarInschrijving(const Inschrijving& gegeven) {
    // One enrolment takes the same road as many, so the same adjustments apply to both.
    bewaarInschrijvingen({gegeven});
}

void Administratie::bewaarInschrijvingen(const QList<Inschrijving>& gegeven) {
    if (gegeven.isEmpty())
        return;
    // A single save goes at once, as ever; many are one round.
    std::optional<Schrijfronde> ronde;
    if (gegeven.size() > 1)
        ronde.emplace(*this);
    // Each against the enrolment as it stands, or as an earlier one of the same id here left it.
    QHash<QString, Lesuur> uren;
    // The hours are indexed once for the whole batch. The year's own hours go in before those of
    // the side timetable, and the first of an id wins.
    for (const Lesuur& lesuur : lesuren())
        if (!uren.contains(lesuur.id))
            uren.insert(lesuur.id, lesuur);
    if (const std::optional<Roosterjaar>& neven = nevenrooster())
        for (const Lesuur& lesuur : neven->lesuren)
            if (!uren.contains(lesuur.id))
                uren.insert(lesuur.id, lesuur);
    // The pointer refers to an entry in `uren`, which holds because the table is not changed after
    // this point.
    const auto uurMetId = [&uren](const QString& id) -> const Lesuur* {
        const auto gevonden = uren.constFind(id);
        return gevonden == uren.cend() ? nullptr : &*gevonden;
    };
    QList<Inschrijving> klaar;
    klaar.reserve(gegeven.size());
    QList<std::optional<Inschrijving>> vorigen;
    vorigen.reserve(gegeven.size());
    // Maps an enrolment id to the place in `klaar` of its latest version in this batch.
    QHash<QString, qsizetype> hier;
    for (const Inschrijving& record : gegeven) {
        Inschrijving inschrijving = metLeerlingnaam(record);
        const auto eerder = hier.constFind(inschrijving.id);
        // Take an enrolment stored with piano and given twice here with violin: the first record
        // sees a change of subject, the second compares with the first and sees none.
        const std::optional<Inschrijving> vorige =
            eerder != hier.cend() ? std::optional(klaar.at(*eerder)) : inschrijvingMetId(inschrijving.id);
        // Hours of another academy than the pupil's go; hours that are not found stay.
        if (const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId)) {
            inschrijving.lesuurIds.removeIf([&](const QString& id) {
                const Lesuur* lesuur = uurMetId(id);
                return lesuur && lesuur->academieId != leerling->academieId;
            });
        }
        // A new subject keeps only the hours that fit it.
        if (vorige && vorige->instrument != inschrijving.instrument) {
            // Judged by the new subject, and the same for all hours of this enrolment.
            const bool groepsvak = isGroepsvak(inschrijving);
            inschrijving.lesuurIds.removeIf([&](const QString& id) {
                const Lesuur* lesuur = uurMetId(id);
                if (!lesuur)
                    return false;
                // An hour with a subject of its own stays only if that is the new one. An hour
                // without one stays for an individual subject and goes for a group subject: from
                // piano to violin, a piano hour goes and an hour without subject stays.
                if (lesuur->vak)
                    return *lesuur->vak != inschrijving.instrument;
                return groepsvak;
            });
        }
        // The size before appending is the place the record is about to get. A later record with
        // the same id overwrites the entry.
        hier.insert(inschrijving.id, klaar.size());
        klaar.append(inschrijving);
        vorigen.append(vorige);
    }
    // The whole batch enters the list in one change, and only then does the loop below run.
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { Lijsten::zetAllesOpId(lijst, klaar); });
    // Dropped whenever enrolments change, here and in `verwijderInschrijving`, because it no
    // longer matches them.
    geteldeSchooljaren.reset();
    for (qsizetype i = 0; i < klaar.size(); ++i) {
        const Inschrijving& inschrijving = klaar.at(i);
        noteerInschrijvingInAnderJaar(inschrijving);
        opAchtergrond([inschrijving](Bewaarplaats& b) { return b.bewaarInschrijving(inschrijving); },
                      u"Inschrijving "_s +
                          Weergave::aangehaald(inschrijving.leerlingnaam.value_or(inschrijving.id)));
        // An enrolment that joins a group hour gets the group's repertoire.
        const std::optional<Inschrijving>& vorige = vorigen.at(i);
        // Only hours that the previous version lacked count as joined: from U1 to U1 and U2, just
        // U2 does. For a new enrolment all its hours count. `geefGroepsrepertoire` gets ids only,
        // so the membership is already in the list by now.
        for (const QString& lesuurId : std::as_const(inschrijving.lesuurIds))
            if (!vorige || !vorige->lesuurIds.contains(lesuurId))
                geefGroepsrepertoire(lesuurId, inschrijving.id);
    }
}

void Administratie::bewaarLesuur(const Lesuur& gegeven) {
    // The store gets the hour as placed, after participants have been filtered out, and not the
    // one that was given.
    const Lesuur lesuur = plaatsLesuur(gegeven);
    opAchtergrond([lesuur](Bewaarplaats& b) { return b.bewaarLesuur(lesuur); },
                  u"Lesmoment "_s + Weergave::aangehaald(lesuur.omschrijving()));
}

// Changes memory only and returns what was placed; writing it to the store is up to the caller.
Lesuur Administratie::plaatsLesuur(const Lesuur& gegeven) {
    Lesuur lesuur = gegeven;
    // Participants whose pupil belongs to another academy go; unknown ones stay.
    lesuur.deelnemers.removeIf([&](const QString& id) {
        const std::optional<Inschrijving> inschrijving = inschrijvingMetId(id);
        const std::optional<Leerling> leerling =
            inschrijving ? leerlingMetId(inschrijving->leerlingId) : std::nullopt;
        return leerling && leerling->academieId != lesuur.academieId;
    });
    const auto vervang = [&](QList<Lesuur>& lijst) { Lijsten::zetOpId(lijst, lesuur); };
    // The side timetable takes the hour only if it covers that year and that year is not the
    // current one; in all other cases the hour goes to the main list.
    if (m_nevenrooster && lesuur.schooljaar == m_nevenrooster->schooljaar &&
        lesuur.schooljaar != schooljaar()) {
        // A copy is edited and handed back as a whole, so the change goes through
        // `zetNevenrooster`.
        Roosterjaar rooster = *m_nevenrooster;
        vervang(rooster.lesuren);
        zetNevenrooster(std::move(rooster));
    } else {
        wijzigLesuren(vervang);
    }
    return lesuur;
}

namespace {

// Ids without an hour are skipped, and sorting makes the result independent of the order of the
// ids.
QList<Lesuur> lesurenMetIds(const Administratie& administratie, const QStringList& ids) {
    QList<Lesuur> uren;
    for (const QString& id : ids)
        if (const std::optional<Lesuur> lesuur = administratie.lesuurMetId(id))
            uren.append(*lesuur);
    Volgordes::sorteerLesuren(uren);
    return uren;
}

} // namespace

QList<Lesuur> Administratie::lesurenVanInschrijving(const Inschrijving& inschrijving) const {
    return lesurenMetIds(*this, inschrijving.lesuurIds);
}

QList<Lesuur> Administratie::lesurenVanInschrijving(const Inschrijving& inschrijving,
                                                    const QDateTime& datum) const {
    // Without swaps the date makes no difference, so the regular hours will do.
    if (inschrijving.lesuurwissels.isEmpty())
        return lesurenVanInschrijving(inschrijving);
    return lesurenMetIds(*this, inschrijving.lesuurIdsOp(belgischeKalender().dag(datum)));
}

// Builds the index of a year at the first request and afterwards returns the kept one. The
// reference points into that cache, so use it before the cache changes.
const Administratie::Ledenindex& Administratie::ledenindex(const Schooljaar& jaar) const {
    auto bekend = m_ledenPerLesuur.find(jaar.startJaar);
    if (bekend == m_ledenPerLesuur.end()) {
        Ledenindex index;
        for (const Inschrijving& inschrijving : Leerlinggegevens::inschrijvingenVanSchooljaar(*this, jaar)) {
            for (const QString& id : inschrijving.lesuurIds) {
                // Looking at the last member is enough to catch doubles, since the hours of one
                // enrolment are handled in a row: with U1, U2, U1 it is still last under U1 the
                // second time.
                QList<Inschrijving>& leden = index.perLesuur[id];
                if (leden.isEmpty() || leden.constLast().id != inschrijving.id) // an id listed twice
                    leden.append(inschrijving);
            }
            // Kept apart so that a question about one day looks only at enrolments with swaps.
            if (!inschrijving.lesuurwissels.isEmpty())
                index.gewisseld.append(inschrijving);
        }
        // The order of `Lesuurbezetting::opFamilienaam`, with each pupil's surname looked up once for
        // the whole index rather than twice per comparison.
        QHash<QString, QString> familienamen;
        familienamen.reserve(m_leerlingen.size());
        for (const Leerling& leerling : m_leerlingen)
            if (!familienamen.contains(leerling.id)) // the first of an id, as `leerlingMetId` finds it
                familienamen.insert(leerling.id, leerling.familienaam);
        // Equal surnames keep the order of the enrolments. An enrolment whose pupil is not found
        // sorts under an empty surname.
        for (QList<Inschrijving>& leden : index.perLesuur)
            std::stable_sort(leden.begin(), leden.end(),
                             [&familienamen](const Inschrijving& a, const Inschrijving& b) {
                                 return Naamvolgorde::vergelijk(familienamen.value(a.leerlingId),
                                                                familienamen.value(b.leerlingId)) < 0;
                             });
        bekend = m_ledenPerLesuur.insert(jaar.startJaar, std::move(index));
    }
    return *bekend;
}

QList<Inschrijving> Administratie::inschrijvingenVanLesuur(const QString& lesuurId) const {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    // An unknown hour is looked up in the current school year.
    const Schooljaar jaar = lesuur ? lesuur->schooljaar : schooljaar();
    if (lesuur && lesuur->eenmaligOp) {
        // A one-time hour names its participants by enrolment id, so the hours listed in the
        // enrolments play no part here.
        const QSet<QString> deelnemers(lesuur->deelnemers.cbegin(), lesuur->deelnemers.cend());
        QList<Inschrijving> leden;
        for (const Inschrijving& inschrijving : Leerlinggegevens::inschrijvingenVanSchooljaar(*this, jaar))
            if (deelnemers.contains(inschrijving.id))
                leden.append(inschrijving);
        std::stable_sort(leden.begin(), leden.end(), [this](const Inschrijving& a, const Inschrijving& b) {
            return Lesuurbezetting::opFamilienaam(*this, a, b);
        });
        return leden;
    }
    // An hour without members is missing from the index and gives an empty list.
    return ledenindex(jaar).perLesuur.value(lesuurId);
}

QList<Inschrijving> Administratie::inschrijvingenVanLesuur(const QString& lesuurId,
                                                           const QDateTime& datum) const {
    QList<Inschrijving> leden = inschrijvingenVanLesuur(lesuurId);
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    // Participants of a one-time hour are already tied to that hour, so swaps are not applied to
    // them.
    if (lesuur && lesuur->eenmaligOp)
        return leden;
    const Schooljaar jaar = lesuur ? lesuur->schooljaar : schooljaar();
    const QList<Inschrijving>& gewisseld = ledenindex(jaar).gewisseld;
    if (gewisseld.isEmpty())
        return leden;
    const QDate dag = belgischeKalender().dag(datum);
    // Regular members who are elsewhere on this day go. If an enrolment moves from U1 to U2 that
    // day, it leaves U1 here and joins U2 through `erbij` below.
    leden.removeIf([&](const Inschrijving& i) {
        return !i.lesuurwissels.isEmpty() && !i.lesuurIdsOp(dag).contains(lesuurId);
    });
    QSet<QString> erbij;
    for (const Inschrijving& inschrijving : gewisseld)
        if (!inschrijving.lesuurIds.contains(lesuurId) && inschrijving.lesuurIdsOp(dag).contains(lesuurId))
            erbij.insert(inschrijving.id);
    // Removing members leaves the order intact, so without newcomers no sorting is needed.
    if (erbij.isEmpty())
        return leden;
    // Made again in the store's order, so that equal names stand as they do in the index.
    for (const Inschrijving& lid : std::as_const(leden))
        erbij.insert(lid.id);
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : Leerlinggegevens::inschrijvingenVanSchooljaar(*this, jaar))
        if (erbij.remove(inschrijving.id))
            uit.append(inschrijving);
    std::stable_sort(uit.begin(), uit.end(), [this](const Inschrijving& a, const Inschrijving& b) {
        return Lesuurbezetting::opFamilienaam(*this, a, b);
    });
    return uit;
}

bool Administratie::lesuurZitVol(const Lesuur& lesuur) const {
    // An hour with a subject of its own has no maximum and is never full.
    if (lesuur.vak)
        return false;
    // Full from the maximum onwards: with a maximum of 4, four members are enough and five count
    // as well.
    return inschrijvingenVanLesuur(lesuur.id).size() >= lesuur.maxLeerlingen;
}

QString Administratie::bezettingVanLesuur(const Lesuur& lesuur) const {
    const QString aantal = QString::number(inschrijvingenVanLesuur(lesuur.id).size());
    if (lesuur.vak)
        return aantal;
    // Three members and a maximum of four give "3/4"; an hour with its own subject shows only "3".
    return aantal + u'/' + QString::number(lesuur.maxLeerlingen);
}

// Removals by id ------------------------------------------------------------------------------------

qint64 Administratie::verwijderInschrijving(const QString& id) {
    // The lessons are looked up and removed while the enrolment is still there, so none is left
    // pointing to an enrolment that is gone.
    const QList<Les> weg = Lesdagen::lessenVanInschrijving(*this, id);
    for (const Les& les : weg) {
        wijzigLessen([&](QList<Les>& lijst) { verwijderAlleMetId(lijst, les.id); });
        const QString lesId = les.id;
        opAchtergrond([lesId](Bewaarplaats& b) { return b.verwijderLes(lesId); },
                      u"Les "_s + Weergave::aangehaald(lesId));
    }
    // Copied before the removal, because `vergeetInschrijvingInAnderJaar` needs the whole record
    // and not just the id.
    const std::optional<Inschrijving> gehouden = inschrijvingMetId(id);
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { verwijderAlleMetId(lijst, id); });
    if (gehouden)
        vergeetInschrijvingInAnderJaar(*gehouden);
    geteldeSchooljaren.reset();
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderInschrijving(id); },
                  u"Inschrijving "_s + Weergave::aangehaald(id));
    // The number of lessons that went along, so 0 does not mean that the enrolment was missing.
    return weg.size();
}
