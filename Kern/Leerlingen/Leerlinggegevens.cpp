/*
 * Derives answers about pupils, enrolments and group hours from the `Administratie` it is handed,
 * and changes nothing in it. Several answers start from `inschrijvingenVanLeerlingInSchooljaar`,
 * which filters one pupil's enrolments by year and sorts them, so that "the first enrolment" means
 * the same in the transition to a next year and in the summary. The timetable lookups follow
 * `roosterschooljaar` instead, which prefers the side timetable's year over the year in view. The
 * summaries are joined at the end from optional pieces, so an unknown pupil or academy costs a
 * piece and not the whole text.
 */
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Lessen/Lesdagen.h"

#include "Kern/Basis/Weergave.h"

#include <QSet>

#include <algorithm>

#include <utility>

using namespace Qt::StringLiterals;

namespace Leerlinggegevens {

QList<Inschrijving> inschrijvingenVanSchooljaar(const Administratie& administratie, const Schooljaar& jaar) {
    QList<Inschrijving> uit;
    // The ids already taken from the store. An enrolment that the side timetable holds as well is
    // then listed once, in the store's version.
    QSet<QString> ids;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen()) {
        if (inschrijving.schooljaar == jaar) {
            uit.append(inschrijving);
            ids.insert(inschrijving.id);
        }
    }
    // For the year in view the store's list is the whole answer, even if the side timetable
    // carries that same year.
    if (jaar == administratie.schooljaar())
        return uit;
    const std::optional<Roosterjaar>& nevenrooster = administratie.nevenrooster();
    if (nevenrooster && nevenrooster->schooljaar == jaar)
        for (const Inschrijving& inschrijving : nevenrooster->inschrijvingen)
            if (!ids.contains(inschrijving.id))
                uit.append(inschrijving);
    return uit;
}

QList<Inschrijving> inschrijvingenVanLeerlingInSchooljaar(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar) {
    QList<Inschrijving> uit;
    // The store keeps the positions of this pupil's enrolments, which saves a walk through the
    // whole list. Each position is an index into `inschrijvingen()` and means nothing for another
    // list, such as the side timetable's.
    for (const qsizetype plaats : administratie.plaatsenVanInschrijvingen(leerlingId))
        if (const Inschrijving& inschrijving = administratie.inschrijvingen().at(plaats);
            inschrijving.schooljaar == jaar)
            uit.append(inschrijving);
    // Callers take `first()` of this result as the pupil's leading enrolment, so the sort is part
    // of the answer and not just for display.
    Volgordes::sorteerInschrijvingen(administratie, uit);
    return uit;
}

QList<Inschrijving> inschrijvingenInRoosterjaar(const Administratie& administratie,
                                                const QString& leerlingId) {
    QList<Inschrijving> uit;
    // Filters the full list of the year by pupil, because the positions used in
    // `inschrijvingenVanLeerlingInSchooljaar` do not reach enrolments that only the side timetable
    // has.
    for (const Inschrijving& inschrijving :
         inschrijvingenVanSchooljaar(administratie, roosterschooljaar(administratie)))
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingen(administratie, uit);
    return uit;
}

// A side timetable, when there is one, decides the year. With 2024 in view and a side timetable
// for 2025 the result is 2025; without a side timetable it is 2024.
Schooljaar roosterschooljaar(const Administratie& administratie) {
    return administratie.nevenrooster() ? administratie.nevenrooster()->schooljaar
                                        : administratie.schooljaar();
}

bool heeftGeschiedenis(const Administratie& administratie, const QString& leerlingId) {
    return administratie.geschiedenisGeladen().contains(leerlingId);
}

QList<Inschrijving> eenInschrijvingPerLeerlingEnJaar(const Administratie& administratie,
                                                     QList<Inschrijving> lijst) {
    // The list comes in by value, so sorting it leaves the caller's list alone. The sort goes
    // first, so that the reduction to one per pupil and year gets the enrolment order, whatever
    // order the caller had. `gezien` starts empty, so earlier calls have no influence.
    Volgordes::sorteerInschrijvingen(administratie, lijst);
    QSet<QString> gezien;
    return Lijstregels::eenPerLeerlingEnJaar(lijst, gezien);
}

QString deelnemernaam(const Administratie& administratie, const QString& deelnemerId) {
    // The id of a group hour is recognised first, since it does not lead to a pupil. Any other id
    // is taken as an enrolment id and followed to its pupil; a break at either link gives "?".
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId))
        return naamVanGroepsuur(administratie.lesuurMetId(*lesuurId));
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(deelnemerId);
    if (!inschrijving)
        return u"?"_s;
    const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving->leerlingId);
    if (!leerling)
        return u"?"_s;
    return leerling->weergavenaam();
}

std::optional<QString> groepsvakVanInschrijvingen(const Administratie& administratie,
                                                  const QStringList& inschrijvingIds) {
    // Ids the store does not know drop out before the comparison. Of three ids with one unknown,
    // the other two decide; with none known there is no shared subject.
    QList<Inschrijving> bekend;
    for (const QString& id : inschrijvingIds)
        if (const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(id))
            bekend.append(*inschrijving);
    if (bekend.isEmpty() || !administratie.isGroepsvak(bekend.first()))
        return std::nullopt;
    const QString vak = bekend.first().instrument;
    // Only the first enrolment was tested for being a group subject. The others need the same
    // spelling, capitals included: "Koor" beside "koor" gives nothing.
    for (const Inschrijving& inschrijving : std::as_const(bekend))
        if (inschrijving.instrument != vak)
            return std::nullopt;
    return vak;
}

Overgang overgangVanLeerling(const Administratie& administratie, const QString& leerlingId,
                             const std::optional<Schooljaar>& gegeven) {
    const Schooljaar jaar = gegeven.value_or(administratie.schooljaar());
    const std::optional<Leerling> leerling = administratie.leerlingMetId(leerlingId);
    if (!leerling)
        return Overgang::nietIngeschreven();
    // The academy is needed for `volgendLeerjaar` further down; a pupil whose academy is unknown
    // is therefore reported as not enrolled.
    const std::optional<Academie> academie = administratie.academieMetId(leerling->academieId);
    if (!academie)
        return Overgang::nietIngeschreven();
    // The next year is looked at before the given one. For 2025, a pupil who already has an
    // enrolment in 2026 is reported as enrolled, even without one in 2025. In the other order that
    // pupil would come out as not enrolled.
    if (!inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, Schooljaar{jaar.startJaar + 1})
             .isEmpty())
        return Overgang::staatAlIngeschreven();
    const QList<Inschrijving> nu = inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, jaar);
    if (nu.isEmpty())
        return Overgang::nietIngeschreven();
    // With several enrolments in the year, the first in the enrolment order alone decides the next
    // year of study.
    return Overgang::gaatMee(volgendLeerjaar(nu.first(), *academie));
}

Vakkeuze vakkeuze(const Administratie& administratie, const QString& leerlingId, const Lesuur& lesuur) {
    const QList<Inschrijving> eigen =
        inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, administratie.schooljaar());
    if (eigen.isEmpty())
        return Vakkeuze::geen();
    // An enrolment that is already in the hour wins over those that merely fit. Looking for
    // fitting ones first would offer a choice again for a pupil with two fitting subjects who
    // already has a place.
    for (const Inschrijving& inschrijving : eigen)
        if (zitAlInLesuur(inschrijving, lesuur))
            return Vakkeuze::een(inschrijving);
    QList<Inschrijving> passend;
    for (const Inschrijving& inschrijving : eigen)
        if (pastInLesuur(administratie, inschrijving, lesuur))
            passend.append(inschrijving);
    if (passend.size() == 1)
        return Vakkeuze::een(passend.first());
    if (passend.size() > 1)
        return Vakkeuze::meerdere(passend);
    // Nothing fits. A group hour can name the subject the pupil is not enrolled for; an individual
    // hour has no subject to name, so the outcome is the same as for a pupil without enrolments.
    return lesuur.vak ? Vakkeuze::nietIngeschreven(*lesuur.vak) : Vakkeuze::geen();
}

bool pastInLesuur(const Administratie& administratie, const Inschrijving& inschrijving,
                  const Lesuur& lesuur) {
    return lesuur.vak ? inschrijving.instrument == *lesuur.vak : !administratie.isGroepsvak(inschrijving);
}

bool zitAlInLesuur(const Inschrijving& inschrijving, const Lesuur& lesuur) {
    return inschrijving.lesuurIds.contains(lesuur.id) || lesuur.deelnemers.contains(inschrijving.id);
}

QSet<QString> ingeschrevenLeerlingIds(const Administratie& administratie) {
    // A pupil with two enrolments in the year counts once, so the size of the set is a number of
    // pupils and not of enrolments.
    QSet<QString> ids;
    const Schooljaar jaar = administratie.schooljaar();
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.schooljaar == jaar)
            ids.insert(inschrijving.leerlingId);
    return ids;
}

QList<Leerling> actieveLeerlingen(const Administratie& administratie) {
    QList<Leerling> uit;
    for (const Leerling& leerling : administratie.leerlingen())
        if (leerling.actief)
            uit.append(leerling);
    Volgordes::sorteerLeerlingen(uit);
    return uit;
}

// Finds no more than the store holds at the moment; `heeftGeschiedenis` tells whether that covers
// every school year of the pupil.
QList<Inschrijving> alleInschrijvingenVanLeerling(const Administratie& administratie,
                                                  const QString& leerlingId) {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingenOpSchooljaar(uit);
    return uit;
}

QList<Inschrijving> inschrijvingenVanLeerling(const Administratie& administratie, const QString& leerlingId) {
    return inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, administratie.schooljaar());
}

std::optional<Inschrijving> eersteInschrijvingVanLeerling(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar) {
    const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, jaar);
    if (eigen.isEmpty())
        return std::nullopt;
    // First in the enrolment order, which need not be the first in the store.
    return eigen.first();
}

QList<Leerling> gearchiveerdeLeerlingen(const Administratie& administratie) {
    QList<Leerling> uit;
    for (const Leerling& leerling : administratie.leerlingen())
        if (!leerling.actief)
            uit.append(leerling);
    Volgordes::sorteerLeerlingen(uit);
    return uit;
}

QStringList ontbrekendVoorLeerling(const Administratie& administratie, const Leerling& leerling) {
    QStringList uit;
    // Keeps the order in which words are first added and skips repeats: two enrolments that both
    // lack a year of study give "leerjaar" once.
    const auto voeg = [&uit](const QString& woord) {
        if (!uit.contains(woord))
            uit.append(woord);
    };
    if (leerling.volledigeNaam().isEmpty())
        voeg(u"naam"_s);
    if (!administratie.academieMetId(leerling.academieId))
        voeg(u"school"_s);
    const QList<Inschrijving> eigen = inschrijvingenVanLeerling(administratie, leerling.id);
    for (const Inschrijving& inschrijving : eigen) {
        if (!inschrijving.doelgroep)
            voeg(u"doelgroep"_s);
        if (!inschrijving.leerjaar)
            voeg(u"leerjaar"_s);
        if (inschrijving.instrument.isEmpty())
            voeg(u"vak"_s);
    }
    // A pupil who is enrolled in another year is not reported as lacking an enrolment. This word
    // never joins the three from the loop, which adds nothing when `eigen` is empty.
    if (eigen.isEmpty() && !administratie.ingeschrevenInEenAnderJaar().contains(leerling.id))
        voeg(u"inschrijving"_s);
    return uit;
}

// Makes the same tests as `ontbrekendVoorLeerling`, in the same order, and stops at the first hit.
// The two have to change together: a test added to only one of them makes
// `leerlingenMetOntbrekendeGegevens` list a pupil without a keyword, or pass over a pupil who has
// one.
bool isOnvolledig(const Administratie& administratie, const Leerling& leerling) {
    if (leerling.volledigeNaam().isEmpty())
        return true;
    const QList<Academie>& academies = administratie.academies();
    // `none_of` holds for an empty range, so as long as there are no academies each pupil counts
    // as incomplete.
    if (std::none_of(academies.cbegin(), academies.cend(),
                     [&leerling](const Academie& a) { return a.id == leerling.academieId; }))
        return true;
    bool eigen = false;
    for (const qsizetype plaats : administratie.plaatsenVanInschrijvingen(leerling.id)) {
        const Inschrijving& inschrijving = administratie.inschrijvingen().at(plaats);
        if (inschrijving.schooljaar != administratie.schooljaar())
            continue;
        if (!inschrijving.doelgroep || !inschrijving.leerjaar || inschrijving.instrument.isEmpty())
            return true;
        // Reached only by an enrolment of the year in view that lacks nothing, as one with a gap
        // has already returned. Enrolments of other years leave the flag alone.
        eigen = true;
    }
    return !eigen && !administratie.ingeschrevenInEenAnderJaar().contains(leerling.id);
}

QList<Leerling> leerlingenMetOntbrekendeGegevens(const Administratie& administratie) {
    QList<Leerling> uit = actieveLeerlingen(administratie);
    // Removing in place keeps the sorted order of `actieveLeerlingen`. Archived pupils were never
    // in that list, so their gaps are not reported.
    uit.removeIf([&](const Leerling& leerling) { return !isOnvolledig(administratie, leerling); });
    return uit;
}

QSet<QString> leerlingenMetOntbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                             const Kalender& kalender) {
    QSet<QString> uit;
    for (const OntbrekendeLes& les : Lesdagen::ontbrekendeLessen(administratie, nu, kalender))
        if (les.inschrijving())
            uit.insert(les.inschrijving()->leerlingId);
    return uit;
}

QString verwijderoverzicht(const Administratie& administratie, const QString& leerlingId) {
    qint64 inschrijvingen = 0;
    qint64 lessen = 0;
    // Repertoire items refer to an enrolment and not to a pupil. The ids of all the pupil's
    // enrolments, whatever the year, must therefore be gathered before the items are counted.
    QSet<QString> ids;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen()) {
        if (inschrijving.leerlingId != leerlingId)
            continue;
        ++inschrijvingen;
        ids.insert(inschrijving.id);
        lessen += Lesdagen::lessenVanInschrijving(administratie, inschrijving.id).size();
    }
    qint64 werken = 0;
    for (const RepertoireItem& item : administratie.repertoire())
        if (ids.contains(item.inschrijvingId))
            ++werken;
    QStringList stukken;
    // A count of zero leaves its piece out and a count of one takes the fixed singular. Counts of
    // 2, 1 and 0 give ", met 2 inschrijvingen, 1 ingevulde les".
    const auto tel = [&stukken](qint64 aantal, const QString& een, const QString& meer) {
        if (aantal == 1)
            stukken.append(een);
        else if (aantal > 1)
            stukken.append(QString::number(aantal) + meer);
    };
    tel(inschrijvingen, u"1 inschrijving"_s, u" inschrijvingen"_s);
    tel(lessen, u"1 ingevulde les"_s, u" ingevulde lessen"_s);
    tel(werken, u"1 werk op het repertoire"_s, u" werken op het repertoire"_s);
    if (stukken.isEmpty())
        return {};
    // The leading comma lets the result follow directly on other text; the empty result above adds
    // nothing to it.
    return u", met "_s + stukken.join(u", "_s);
}

QList<Academie::Optie> optiesVoorInschrijving(const Administratie& administratie,
                                              const Inschrijving& inschrijving) {
    // The options depend on both the target group and the year of study, so with either one open
    // there is nothing to offer. The check also guards the two dereferences in the last line.
    if (!inschrijving.doelgroep || !inschrijving.leerjaar)
        return {};
    const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
    if (!leerling)
        return {};
    const std::optional<Academie> academie = administratie.academieMetId(leerling->academieId);
    if (!academie)
        return {};
    return academie->beschikbareOpties(*inschrijving.doelgroep, *inschrijving.leerjaar);
}

namespace {

// The academy's list, or that of every academy in store order when it is not known.
template <typename T>
QList<T> codelijst(const Administratie& administratie, const std::optional<QString>& academieId,
                   QList<T> Academie::*lijst) {
    // The pointer to member chooses which of the academy's lists is read, so one function serves
    // both target groups and options.
    if (const std::optional<Academie> academie = administratie.academieMetId(academieId))
        return (*academie).*lijst;
    // Lists of several academies are joined without removing repeats. When two academies use the
    // same code, `naamVanCode` returns the name from the academy that comes first in the store.
    QList<T> uit;
    for (const Academie& academie : administratie.academies())
        uit += academie.*lijst;
    return uit;
}

template <typename T>
std::optional<QString> naamVanCode(const QList<T>& lijst, const QString& code) {
    for (const T& item : lijst)
        if (item.code == code)
            return item.naam;
    return std::nullopt;
}

std::optional<QString> graadstuk(const Inschrijving& inschrijving) {
    if (!inschrijving.leerjaar)
        return std::nullopt;
    // Tests the stored code and not the name shown, by its start and regardless of capitals.
    // "Volwassenen" with year 3.2 gives "Leerjaar 3.2V"; "Jongeren", or no target group, gives
    // "Leerjaar 3.2".
    const bool volwassen =
        inschrijving.doelgroep && inschrijving.doelgroep->toLower().startsWith(u"volwassen"_s);
    return u"Leerjaar "_s + inschrijving.leerjaar->tekst() + (volwassen ? u"V"_s : QString());
}

QString voegSamen(const QList<std::optional<QString>>& stukken) {
    QStringList uit;
    // A missing piece goes on as an empty string, so absent and empty pieces are treated alike
    // from here.
    for (const std::optional<QString>& stuk : stukken)
        uit.append(stuk.value_or(QString()));
    return Weergave::inEenRegel(uit);
}

} // namespace

std::optional<QString> doelgroepnaam(const Administratie& administratie, const std::optional<QString>& code,
                                     const std::optional<QString>& academieId) {
    if (!code)
        return std::nullopt;
    return naamVanCode(codelijst(administratie, academieId, &Academie::doelgroepen), *code).value_or(*code);
}

std::optional<QString> optienaam(const Administratie& administratie, const std::optional<QString>& code,
                                 const std::optional<QString>& academieId) {
    if (!code)
        return std::nullopt;
    return naamVanCode(codelijst(administratie, academieId, &Academie::opties), *code);
}

QString leerlingsamenvatting(const Administratie& administratie, const Leerling& leerling) {
    const std::optional<Academie> academie = administratie.academieMetId(leerling.academieId);
    const std::optional<QString> academienaam = academie ? std::optional(academie->naam) : std::nullopt;
    const std::optional<Inschrijving> eerste =
        eersteInschrijvingVanLeerling(administratie, leerling.id, administratie.schooljaar());
    QString uit;
    // The target group, year and option all come from the one leading enrolment; a second subject
    // does not show in this summary. Without an enrolment in the year in view only the academy's
    // name is left.
    if (eerste)
        uit = voegSamen({doelgroepnaam(administratie, eerste->doelgroep, leerling.academieId),
                         graadstuk(*eerste), optienaam(administratie, eerste->optie, leerling.academieId),
                         academienaam});
    else
        uit = voegSamen({academienaam});
    return uit.isEmpty() ? u"Nog niets ingevuld"_s : uit;
}

QString inschrijvingsamenvatting(const Administratie& administratie, const Inschrijving& inschrijving) {
    const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
    // The academy is known only through the pupil. When the pupil is not found, the id stays
    // unset; the names of the target group and option can then still come from the joined lists of
    // all academies, while the academy's own name is left out.
    const std::optional<QString> academieId =
        leerling ? std::optional(leerling->academieId) : std::optional<QString>();
    const std::optional<Academie> academie =
        leerling ? administratie.academieMetId(academieId) : std::nullopt;
    return voegSamen({inschrijving.instrument,
                      doelgroepnaam(administratie, inschrijving.doelgroep, academieId),
                      graadstuk(inschrijving), optienaam(administratie, inschrijving.optie, academieId),
                      academie ? std::optional(academie->naam) : std::nullopt});
}

QList<Groepsadres> mailadressenVanGroepsuur(const Administratie& administratie, const QString& lesuurId) {
    QList<Groepsadres> uit;
    for (const Inschrijving& inschrijving : administratie.inschrijvingenVanLesuur(lesuurId)) {
        const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
        // A member whose pupil is not found still gets an entry, so the caller can tell who is
        // left without an address.
        uit.append(Groepsadres{inschrijving, leerling, leerling ? leerling->mailadressen() : QStringList()});
    }
    return uit;
}

} // namespace Leerlinggegevens
