/*
 * Answers questions about activities, programmes and their calendars by walking the lists of the
 * store it is given; nothing is kept between calls, and list results are copies. In the programme
 * half a participant id is either an enrolment id or a group prefix followed by a lesson hour id,
 * and `Les::groepslesuurIdUit` tells the two apart. In the calendar half `bron` goes before
 * `agendaId`. The academy texts build on `academiebereik`, where an absent set stands for every
 * academy, and on the store's `lesvrijeAcademies`.
 */
#include "Kern/Activiteiten/Activiteitgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Lesvrij.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Activiteitgegevens {

// Compares whole Belgian days, so an activity stays listed through its last day even when it has
// already ended by the clock. Asked on 5 May at 18:00, one that ran from 3 May to 5 May 10:00 has
// a last day starting 5 May 00:00, which is not before `vanaf`, and is kept.
QList<Activiteit> komendeActiviteiten(const Administratie& administratie, const QDateTime& datum) {
    const Kalender kalender = belgischeKalender();
    const QDateTime vanaf = kalender.beginVanDag(datum);
    QList<Activiteit> komend;
    for (const Activiteit& activiteit : administratie.activiteiten()) {
        if (activiteit.datumVolgt)
            continue;
        // An end that is not later than the start is ignored, so the last moment never falls
        // before `datum`.
        const QDateTime laatste =
            activiteit.einde && *activiteit.einde > activiteit.datum ? *activiteit.einde : activiteit.datum;
        if (!(kalender.beginVanDag(laatste) < vanaf))
            komend.append(activiteit);
    }
    // Stable, so activities with the same start keep the order of the store.
    std::stable_sort(komend.begin(), komend.end(),
                     [](const Activiteit& a, const Activiteit& b) { return a.datum < b.datum; });
    return komend;
}

QList<Activiteit> toonmomenten(const Administratie& administratie) {
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : administratie.activiteiten())
        if (activiteit.staatBijToonmomenten())
            uit.append(activiteit);
    Volgordes::sorteerToonmomenten(uit);
    return uit;
}

QList<Activiteit> pianorepetitiesVan(const Administratie& administratie, const QString& toonmomentId) {
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : administratie.activiteiten())
        if (activiteit.soort == Activiteit::Soort::pianorepetitie && activiteit.toonmomentId == toonmomentId)
            uit.append(activiteit);
    Volgordes::sorteerActiviteiten(uit, Volgordes::repetitievolgorde());
    return uit;
}

QList<Toonprogramma> programmasVanToonmoment(const Administratie& administratie,
                                             const QString& activiteitId) {
    QList<Toonprogramma> uit;
    for (const Toonprogramma& programma : administratie.toonprogrammas())
        if (programma.activiteitId == activiteitId)
            uit.append(programma);
    return uit;
}

QList<Toonprogramma> deelnemersprogrammas(const Administratie& administratie, const QString& activiteitId) {
    QList<Toonprogramma> uit = programmasVanToonmoment(administratie, activiteitId);
    // `inschrijvingId` can hold a group's id as well as an enrolment's, which is why the name
    // comes from `deelnemernaam` and not from an enrolment. Names are looked up during the sort,
    // so a renamed pupil moves without any change to the stored programmes.
    Sorteren::stabiel(uit, [&administratie](const Toonprogramma& a, const Toonprogramma& b) {
        return Sorteren::opNaam(Leerlinggegevens::deelnemernaam(administratie, a.inschrijvingId),
                                Leerlinggegevens::deelnemernaam(administratie, b.inschrijvingId));
    });
    return uit;
}

Toonprogramma programmaVoor(const Administratie& administratie, const Programmasleutel& sleutel) {
    // The id is composed from activity and participant, so one pair leads to one id and the search
    // needs no other field.
    const QString id = Toonprogramma::maakId(sleutel.activiteitId, sleutel.deelnemerId);
    for (const Toonprogramma& programma : administratie.toonprogrammas())
        if (programma.id == id)
            return programma;
    // The store's year is the fallback; the chain below replaces it with the first source that is
    // found.
    Schooljaar jaar = administratie.schooljaar();
    const QList<Activiteit>& activiteiten = administratie.activiteiten();
    // The activity's own year wins even when the enrolment belongs to another year. The later
    // lookups run only when the activity id is unknown.
    if (const auto activiteit = std::ranges::find(activiteiten, sleutel.activiteitId, &Activiteit::id);
        activiteit != activiteiten.cend())
        jaar = activiteit->schooljaar;
    else if (const std::optional<Inschrijving> inschrijving =
                 administratie.inschrijvingMetId(sleutel.deelnemerId))
        jaar = inschrijving->schooljaar;
    else if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(sleutel.deelnemerId)) {
        // A group id whose lesson hour is not found leaves the store's year in place.
        if (const std::optional<Lesuur> lesuur = administratie.lesuurMetId(*lesuurId))
            jaar = lesuur->schooljaar;
    }
    return Toonprogramma::nieuw(sleutel.activiteitId, sleutel.deelnemerId, jaar);
}

bool neemtDeel(const Administratie& administratie, const Programmasleutel& sleutel) {
    // Matches on the two stored fields and does not build the composed id that `programmaVoor`
    // searches for.
    return std::ranges::any_of(administratie.toonprogrammas(), [&sleutel](const Toonprogramma& p) {
        return p.activiteitId == sleutel.activiteitId && p.inschrijvingId == sleutel.deelnemerId;
    });
}

QString deelnemervak(const Administratie& administratie, const QString& deelnemerId) {
    // The group test comes first because a group id carries a prefix and is not an enrolment id.
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId)) {
        // Counts the enrolments of the hour at the time of the call. One gives the singular "1
        // leerling"; none gives "0 leerlingen".
        const qsizetype n = administratie.inschrijvingenVanLesuur(*lesuurId).size();
        return n == 1 ? u"Groepsles \u00B7 1 leerling"_s
                      : u"Groepsles \u00B7 "_s + QString::number(n) + u" leerlingen"_s;
    }
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(deelnemerId);
    return inschrijving ? Lesdagen::instrumentEnLeerjaar(*inschrijving) : QString();
}

namespace {

// Nothing when the academy is unknown or has no such location, so callers need not tell these
// cases apart.
std::optional<QString> vestigingsnaam(const Administratie& administratie, const Lesuur& lesuur) {
    const std::optional<Academie> academie = administratie.academieMetId(lesuur.academieId);
    const std::optional<Academie::Vestiging> vestiging =
        academie ? academie->vestigingMetId(lesuur.vestiging) : std::nullopt;
    return vestiging ? std::optional(vestiging->naam) : std::nullopt;
}

} // namespace

Toondeelnemer toondeelnemer(const Administratie& administratie, const Inschrijving& inschrijving) {
    Toondeelnemer d;
    d.id = inschrijving.id;
    d.naam = Leerlinggegevens::deelnemernaam(administratie, inschrijving.id);
    d.vak = deelnemervak(administratie, inschrijving.id);
    // Takes the location from the first lesson hour that still resolves. With ids a, b and c where
    // a is unknown, b decides and c is not looked at, even when b yields no location name.
    for (const QString& lesuurId : inschrijving.lesuurIds) {
        if (const std::optional<Lesuur> lesuur = administratie.lesuurMetId(lesuurId)) {
            d.vestiging = vestigingsnaam(administratie, *lesuur);
            break;
        }
    }
    d.graad = inschrijving.graad();
    return d;
}

QList<Toondeelnemer> mogelijkeDeelnemers(const Administratie& administratie) {
    const Schooljaar jaar = administratie.schooljaar();
    QList<Toondeelnemer> leerlingen;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen()) {
        // Enrolments in group subjects are left out here because their groups take part as a
        // whole, through the lesson hours below.
        if (inschrijving.schooljaar != jaar || administratie.isGroepsvak(inschrijving))
            continue;
        const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
        // An enrolment whose pupil cannot be found is passed over like that of an inactive pupil.
        if (leerling && leerling->actief)
            leerlingen.append(toondeelnemer(administratie, inschrijving));
    }
    QList<Toondeelnemer> groepen;
    for (const Lesuur& lesuur : administratie.lesuren()) {
        // A lesson hour counts as a group when it has a `vak` of its own.
        if (!lesuur.vak || lesuur.schooljaar != jaar)
            continue;
        Toondeelnemer d;
        // The prefixed id must be set before the name and subject are asked for: `deelnemervak`
        // recognises a group by its id alone and would otherwise look for an enrolment.
        d.id = Toonprogramma::groepsvoorvoegsel + lesuur.id;
        d.naam = Leerlinggegevens::deelnemernaam(administratie, d.id);
        d.vak = deelnemervak(administratie, d.id);
        d.vestiging = vestigingsnaam(administratie, lesuur);
        d.isGroep = true;
        groepen.append(d);
    }
    // The two lists are sorted apart and joined afterwards; one sort over both would mix groups
    // among the pupils.
    Volgordes::sorteerToondeelnemers(leerlingen);
    Volgordes::sorteerToondeelnemers(groepen);
    return leerlingen + groepen;
}

QList<Werk> werkenVanDeelnemer(const Administratie& administratie, const QString& deelnemerId) {
    QStringList werkIds;
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId)) {
        for (const RepertoireItem& item :
             Bibliotheekgegevens::repertoireVanGroepsuur(administratie, *lesuurId))
            werkIds.append(item.werkId);
    } else {
        for (const Repertoiregegevens::Repertoirepaar& paar :
             Repertoiregegevens::repertoireVanInschrijving(administratie, deelnemerId))
            werkIds.append(paar.first.werkId);
    }
    // Keeps the first occurrence, so works w1, w2, w1 become w1, w2 and the repertoire order
    // survives.
    werkIds.removeDuplicates();
    QList<Werk> uit;
    // Ids without a work in the store are dropped, so the result can be shorter than the
    // repertoire.
    for (const QString& id : std::as_const(werkIds))
        if (const std::optional<Werk> werk = administratie.werkMetId(id))
            uit.append(*werk);
    return uit;
}

// Calendars and academies of an activity -----------------------------------------------------------

QString agendasleutel(const Administratie& administratie, const Activiteit& activiteit) {
    if (activiteit.bron)
        return *activiteit.bron;
    // An own agenda that no longer exists falls through to the plain key, so its activities are
    // hidden and shown together with the plain own ones.
    if (activiteit.agendaId && std::ranges::any_of(administratie.eigenagendas(), [&](const Eigenagenda& e) {
            return e.id == *activiteit.agendaId;
        }))
        return Eigenagenda::sleutelvoorvoegsel + *activiteit.agendaId;
    return Eigenagenda::eigenSleutel;
}

std::optional<qint64> agendatint(const Administratie& administratie, const Activiteit& activiteit) {
    // Computed from the id alone without a search in `agendas()`, so the tint outlives the
    // calendar itself.
    if (activiteit.bron)
        return Agendatint::voorBron(*activiteit.bron);
    if (activiteit.agendaId)
        for (const Eigenagenda& agenda : administratie.eigenagendas())
            if (agenda.id == *activiteit.agendaId)
                return Eigenagenda::tint(agenda.kleur);
    return std::nullopt;
}

std::optional<QString> agendanaam(const Administratie& administratie, const Activiteit& activiteit) {
    if (activiteit.bron) {
        for (const Agenda& agenda : administratie.agendas())
            if (agenda.id == *activiteit.bron)
                return agenda.naam.isEmpty() ? u"Agenda"_s : agenda.naam;
        // Returns here so that an activity with a `bron` never takes the name of an own agenda.
        return std::nullopt;
    }
    if (activiteit.agendaId)
        for (const Eigenagenda& agenda : administratie.eigenagendas())
            if (agenda.id == *activiteit.agendaId)
                return agenda.naam;
    return std::nullopt;
}

std::optional<QSet<QString>> academiebereik(const Administratie& administratie,
                                            const Activiteit& activiteit) {
    return Lesvrij::academiesVan(activiteit, administratie.agendas(), administratie.eigenagendas());
}

bool geldtVoorAcademie(const Administratie& administratie, const Activiteit& activiteit,
                       const std::optional<QString>& academieId) {
    if (!academieId)
        return true;
    const std::optional<QSet<QString>> bereik = academiebereik(administratie, activiteit);
    // An absent set names no academy in particular and therefore fits whichever one is in view.
    return !bereik || bereik->contains(*academieId);
}

std::optional<QString> enigeAcademie(const Administratie& administratie, const Activiteit& activiteit) {
    const std::optional<QSet<QString>> bereik = academiebereik(administratie, activiteit);
    if (!bereik || bereik->size() != 1)
        return std::nullopt;
    // The size check above guarantees that there is a first element to read.
    return *bereik->cbegin();
}

std::optional<QString> lesvrijeAcademiesTekst(const Administratie& administratie,
                                              const Activiteit& activiteit) {
    if (!activiteit.lesvrij)
        return std::nullopt;
    const QSet<QString> vrij = administratie.lesvrijeAcademies(activiteit);
    // The comparison is with the academies of this activity, not with all in the store. Of three
    // academies, freeing two gives a text; freeing none or all three gives nothing.
    if (vrij.isEmpty() || vrij.size() >= administratie.academieIdsVan(activiteit).size())
        return std::nullopt;
    QStringList afkortingen;
    // Walks the store's list because a `QSet` has no fixed order; the abbreviations thus follow
    // the order of the academies.
    for (const Academie& academie : administratie.academies())
        if (vrij.contains(academie.id))
            afkortingen.append(academie.afkorting());
    return afkortingen.join(u", "_s);
}

std::optional<QString> academietekst(const Administratie& administratie, const Activiteit& activiteit) {
    const QList<Academie>& academies = administratie.academies();
    if (academies.size() < 2)
        return std::nullopt;
    if (!activiteit.lesvrij)
        return academienamenVanActiviteit(administratie, activiteit);
    const QSet<QString> vrij = administratie.lesvrijeAcademies(activiteit);
    // Unlike `lesvrijeAcademiesTekst`, this measures against every academy in the store. An
    // activity that names two of three academies and frees both is therefore shown with two names.
    if (vrij.size() == academies.size())
        return u"Alle academies"_s;
    QStringList namen;
    for (const Academie& academie : academies)
        if (vrij.contains(academie.id))
            namen.append(academie.naam);
    // The system locale supplies the separators and the closing "en".
    return Kalender::vanHetSysteem().locale().createSeparatedList(namen);
}

std::optional<QString> academienamenVanActiviteit(const Administratie& administratie,
                                                  const Activiteit& activiteit) {
    if (administratie.academies().size() < 2)
        return std::nullopt;
    const std::optional<QSet<QString>> bereik = academiebereik(administratie, activiteit);
    if (!bereik)
        return u"Algemeen"_s;
    QStringList namen;
    for (const QString& id : *bereik)
        if (const std::optional<Academie> academie = administratie.academieMetId(id))
            namen.append(academie->naam);
    // Reached with an empty list when none of the named ids is an academy in the store.
    if (namen.isEmpty())
        return u"Algemeen"_s;
    // By character code, not by locale: the order of the names must not depend on the computer.
    std::ranges::sort(namen, [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return namen.join(u", "_s);
}

} // namespace Activiteitgegevens
