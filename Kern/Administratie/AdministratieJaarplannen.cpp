/*
 * Changes year plans and the templates they are made from. A plan belongs to an enrolment or to a
 * group lesson, and wijzigJaarplan finds either by id, lets a callback edit a copy and saves it if
 * it differs. Attachments take longer: their files are copied under new ids first, and then the
 * plan or template is looked up again to record the copies, because it may have changed during the
 * wait. Files of a template live under an owner name made of "sjabloon-" and its id, those of a
 * plan under the id of its holder.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

// The answer is whatever the callback returns, not a sign that something was saved: a callback may
// change the plan and still return 0. An unknown holder also gives 0, and then the callback does
// not run.
qint64 Administratie::wijzigJaarplan(const QString& houderId, const Jaarplanwijziging& wijziging) {
    if (std::optional<Inschrijving> inschrijving = inschrijvingMetId(houderId)) {
        const Jaarplan voor = inschrijving->jaarplan;
        const qint64 antwoord = wijziging(inschrijving->jaarplan);
        if (inschrijving->jaarplan != voor) {
            // Nothing the library shows of the enrolment changes: its pupil, year, grade and subject
            // stay, so its works are not made again for every change of the plan.
            m_alleenJaarplan = true;
            // The guard clears the flag even if saving throws; left on, it would mark later saves
            // as plan-only changes too.
            const auto terug = qScopeGuard([this] { m_alleenJaarplan = false; });
            bewaarInschrijving(*inschrijving);
        }
        return antwoord;
    }
    for (const Lesuur& gevonden : lesuren()) {
        if (gevonden.id != houderId)
            continue;
        // The callback edits a copy, so the entry in the list still holds the old plan for the
        // comparison. Nothing reads `gevonden` after the save, which may change the list it sits
        // in.
        Lesuur lesuur = gevonden;
        const qint64 antwoord = wijziging(lesuur.jaarplan);
        if (lesuur.jaarplan != gevonden.jaarplan)
            bewaarLesuur(lesuur);
        return antwoord;
    }
    return 0;
}

// Adds goals, works and attachments of a template to a plan and answers how many items were added.
// The parameters are taken by value because the coroutine still needs them after waiting for the
// files.
QCoro::Task<qint64> Administratie::neemSjabloonOver(QString sjabloonId, QString houderId) {
    QPointer<Administratie> zelf(this);
    std::optional<Jaarplansjabloon> sjabloon;
    // Own templates are searched before the built-in examples, so an own template wins if both
    // have the same id.
    for (const QList<Jaarplansjabloon>* lijst : {&jaarplansjablonen(), &Jaarplansjabloon::voorbeelden()}) {
        for (const Jaarplansjabloon& s : *lijst)
            if (s.id == sjabloonId) {
                sjabloon = s;
                break;
            }
        if (sjabloon)
            break;
    }
    const bool groep =
        std::any_of(lesuren().cbegin(), lesuren().cend(), [&](const Lesuur& l) { return l.id == houderId; });
    // Checked before anything is written: with an unknown template or holder nothing changes.
    if (!sjabloon || (!groep && !inschrijvingMetId(houderId)))
        co_return 0;

    const Jaarplansjabloon s = *sjabloon;
    qint64 aantal = wijzigJaarplan(houderId, [&s](Jaarplan& plan) { return ::neemSjabloonOver(plan, s); });

    // Read before the loop adds works, so it holds what was on the repertoire before this
    // template.
    const QStringList opRepertoire = Bibliotheekgegevens::repertoirewerkenVan(*this, houderId);
    for (const QString& werkId : s.werken) {
        if (!werkMetId(werkId) || opRepertoire.contains(werkId))
            continue;
        // Only what really reached the repertoire counts.
        if (groep) {
            // Growth of the repertoire is the measure here. One work counts as 1 even if it gives
            // several items to the group.
            const qsizetype voor = repertoire().size();
            voegWerkToeAanGroepsuur(werkId, houderId);
            aantal += repertoire().size() > voor ? 1 : 0;
        } else if (nieuwRepertoireItem(werkId, houderId, std::nullopt, {}))
            ++aantal;
    }

    // The goals per work are merged without raising the count, hence the 0.
    wijzigJaarplan(houderId, [&s](Jaarplan& plan) {
        Jaarplanregels::voegWerkdoelenSamen(s.werkdoelen, plan.werkdoelen);
        return 0;
    });

    // Compared with the plan as it stands after the changes above, so that files are copied just
    // for attachments it lacks.
    const QList<Les::Bijlage> teKopieren =
        Jaarplangegevens::nieuweBijlagen(s.bijlagen, Jaarplangegevens::jaarplanVan(*this, houderId));
    if (teKopieren.isEmpty())
        co_return aantal;
    const QString sjabloonEigenaar = u"sjabloon-"_s + s.id;
    const QList<Bijlagekopie> kopieen =
        co_await kopieerJaarplanbijlagen(teKopieren, sjabloonEigenaar, houderId);
    // What was added before the copying still counts when no file could be copied or the object is
    // gone.
    if (!zelf || kopieen.isEmpty())
        co_return aantal;
    // The holder is found again: it may have changed, or be gone, while the files were copied. Another
    // apply of the same template may have recorded these names meanwhile: only the others go in.
    QList<Bijlagekopie> dubbel;
    // Of three copies, one of which the plan has received in the meantime, two go into `nieuw` and
    // one into `dubbel`, and the answer rises by 2. All are tested before the first is added, so
    // copies are compared with the plan and not with each other.
    const qint64 bijlagen = zelf->wijzigJaarplan(houderId, [&](Jaarplan& plan) {
        QList<Bijlagekopie> nieuw;
        for (const Bijlagekopie& kopie : kopieen)
            (Jaarplangegevens::nieuweBijlagen({kopie.second}, plan).isEmpty() ? dubbel : nieuw).append(kopie);
        voegSjabloonbijlagenToe(plan, nieuw, s);
        return static_cast<qint64>(nieuw.size());
    });
    // These files were already written to the holder's folder but no plan refers to them.
    zelf->wisOverbodigeKopieen(dubbel, houderId);
    co_return aantal + bijlagen;
}

// Takes over the plan of another enrolment. Unlike neemSjabloonOver it puts no works on the
// repertoire; the works already there are handed to werkdoelenVan together with the goals of the
// source. `bron` is a copy, so later changes to the source enrolment do not reach a run that is
// waiting for files.
QCoro::Task<qint64> Administratie::neemJaarplanOver(Inschrijving bron, QString houderId) {
    QPointer<Administratie> zelf(this);
    const QStringList opRepertoire = Bibliotheekgegevens::repertoirewerkenVan(*this, houderId);
    const Jaarplan bronplan = bron.jaarplan;
    const qint64 aantal = wijzigJaarplan(houderId, [&](Jaarplan& plan) {
        const qint64 toegevoegd = Jaarplanregels::neemOver(plan, bronplan);
        Jaarplanregels::voegWerkdoelenSamen(Lijstregels::werkdoelenVan(bronplan.werkdoelen, opRepertoire),
                                            plan.werkdoelen);
        return toegevoegd;
    });
    const QList<Les::Bijlage> teKopieren =
        Jaarplangegevens::nieuweBijlagen(bronplan.bijlagen, Jaarplangegevens::jaarplanVan(*this, houderId));
    if (teKopieren.isEmpty())
        co_return aantal;
    const QString bronId = bron.id;
    const QList<Bijlagekopie> kopieen = co_await kopieerJaarplanbijlagen(teKopieren, bronId, houderId);
    if (!zelf || kopieen.isEmpty())
        co_return aantal;
    const qint64 bijlagen = zelf->wijzigJaarplan(houderId, [&](Jaarplan& plan) {
        voegJaarplanbijlagenToe(plan, kopieen, bronplan);
        return static_cast<qint64>(kopieen.size());
    });
    co_return aantal + bijlagen;
}

// Looks for the pupil's plan of the year before and has three outcomes: an enrolment with a plan,
// nothing usable, or true in the second field when that year could not be read. Callers need that
// field to tell a failed read from a year without a plan.
QCoro::Task<Administratie::VorigJaar> Administratie::vorigJaarsInschrijving(Inschrijving inschrijving) {
    QPointer<Administratie> zelf(this);
    // For an enrolment in 2025 this is the year that starts in 2024.
    const Schooljaar vorigJaar{inschrijving.schooljaar.startJaar - 1};
    const std::optional<QList<Inschrijving>> gelezen = co_await laadInschrijvingenVanSchooljaar(vorigJaar);
    if (!gelezen)
        co_return VorigJaar{std::nullopt, true};
    if (!zelf)
        co_return VorigJaar{};
    QList<Inschrijving> vorige;
    for (const Inschrijving& i : *gelezen)
        if (i.leerlingId == inschrijving.leerlingId)
            vorige.append(i);
    const QList<Inschrijving> nu = Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(
        *zelf, inschrijving.leerlingId, inschrijving.schooljaar);
    // Subjects are compared in search form on both sides, not by their literal spelling.
    const QString vak = zoekvorm(inschrijving.instrument);
    auto kandidaat = std::find_if(vorige.cbegin(), vorige.cend(),
                                  [&](const Inschrijving& i) { return zoekvorm(i.instrument) == vak; });
    // Another subject counts only when neither year leaves a choice.
    if (kandidaat == vorige.cend() && vorige.size() == 1 && nu.size() <= 1)
        kandidaat = vorige.cbegin();
    // An empty plan has nothing to take over and is answered like no enrolment at all.
    if (kandidaat == vorige.cend() || Jaarplanregels::isLeeg(kandidaat->jaarplan))
        co_return VorigJaar{};
    co_return VorigJaar{*kandidaat, false};
}

// Searches the own templates, not the built-in examples, and answers 0 if the template is not
// among them.
qint64 Administratie::koppelSjabloondoelen(const QString& sjabloonId, const QString& houderId) {
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (sjabloon.id == sjabloonId)
            return wijzigJaarplan(
                houderId, [&sjabloon](Jaarplan& plan) { return koppelOntbrekendeDoelen(plan, sjabloon); });
    return 0;
}

namespace {

qint64 koppelDoelenVan(Jaarplan& plan, const QList<Jaarplansjabloon>& sjablonen) {
    qint64 som = 0;
    // Each template works on the plan as the previous one left it, so their order can matter.
    for (const Jaarplansjabloon& sjabloon : sjablonen)
        som += koppelOntbrekendeDoelen(plan, sjabloon);
    return som;
}

// Every plan of the year with the own templates that suit it; `koppel` links their goals and answers
// how many it linked. (plans, goal links)
std::pair<qint64, qint64>
vulPlannenAan(const Administratie& administratie,
              const std::function<qint64(const Inschrijving&, const QList<Jaarplansjabloon>&)>& koppel) {
    qint64 plannen = 0;
    qint64 koppelingen = 0;
    for (const Inschrijving& houder : Jaarplangegevens::jaarplanhouders(administratie)) {
        const QList<Jaarplansjabloon> passend = Jaarplangegevens::passendeSjablonen(administratie, houder);
        if (passend.isEmpty())
            continue;
        const qint64 erbij = koppel(houder, passend);
        // A plan counts once however many links it gains: plans gaining 3, 0 and 2 links give (2,
        // 5).
        if (erbij > 0) {
            ++plannen;
            koppelingen += erbij;
        }
    }
    return {plannen, koppelingen};
}

} // namespace

// Saves as it goes: each plan is looked up again by the id of its holder and written through
// wijzigJaarplan.
std::pair<qint64, qint64> Administratie::koppelAlleSjabloondoelen() {
    return vulPlannenAan(*this, [this](const Inschrijving& houder, const QList<Jaarplansjabloon>& passend) {
        return wijzigJaarplan(houder.id,
                              [&passend](Jaarplan& plan) { return koppelDoelenVan(plan, passend); });
    });
}

std::pair<qint64, qint64> Administratie::telAanvulling() const {
    return vulPlannenAan(*this, [](const Inschrijving& houder, const QList<Jaarplansjabloon>& passend) {
        // Linking into a throwaway copy gives the counts without saving anything, so this can
        // announce what koppelAlleSjabloondoelen would do.
        Jaarplan kopie = houder.jaarplan;
        return koppelDoelenVan(kopie, passend);
    });
}

// Moves works from the plan to the repertoire. The order matters: first add the items, then read
// back which works arrived, and take just those out of the plan.
void Administratie::zetJaarplanwerkenOpRepertoire(const QString& inschrijvingId) {
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(inschrijvingId);
    // Enrolments of a year other than the open one are left alone.
    if (!inschrijving || inschrijving->schooljaar != schooljaar())
        return;
    QStringList werkIds;
    // Points without a work, or with a work that no longer exists, are passed over. A work named
    // by several points is added once.
    for (const Jaarplanpunt& punt : inschrijving->jaarplan.punten)
        if (punt.werkId && werkMetId(*punt.werkId) && !werkIds.contains(*punt.werkId))
            werkIds.append(*punt.werkId);
    if (werkIds.isEmpty())
        return;
    // The answer is ignored on purpose: a work that was already on the repertoire must leave the
    // plan as well, and the check below finds it either way.
    for (const QString& werkId : std::as_const(werkIds))
        nieuwRepertoireItem(werkId, inschrijvingId, std::nullopt, {});
    // Only an item whose work really is on the repertoire now leaves the plan; the goals it treated
    // stay with that work.
    QSet<QString> opRepertoire;
    for (const RepertoireItem& item : repertoire())
        if (item.inschrijvingId == inschrijvingId && werkIds.contains(item.werkId))
            opRepertoire.insert(item.werkId);
    if (opRepertoire.isEmpty())
        return;
    wijzigJaarplan(inschrijvingId, [&opRepertoire](Jaarplan& plan) {
        // Must run before the points are removed, because their goals would go with them. Two
        // points for the same work, with goals g1 and g2, both pass their goals to that work.
        for (const Jaarplanpunt& punt : std::as_const(plan.punten))
            if (punt.werkId && opRepertoire.contains(*punt.werkId))
                Jaarplanregels::voegWerkdoelenSamen({{*punt.werkId, punt.doelen}}, plan.werkdoelen);
        plan.punten.removeIf(
            [&](const Jaarplanpunt& p) { return p.werkId && opRepertoire.contains(*p.werkId); });
        return 0;
    });
}

void Administratie::verwijderJaarplansjabloon(const QString& id) {
    QList<Les::Bijlage> bijlagen;
    for (const Jaarplansjabloon& sjabloon : jaarplansjablonen())
        if (sjabloon.id == id) {
            // Collected before the template leaves the list, since the paths of its files can no
            // longer be derived afterwards.
            bijlagen = sjabloon.bijlagen;
            break;
        }
    // The watcher brings a template whose delete was refused back: its files must still be there.
    wisselBestanden(
        [&] {
            wijzigJaarplansjablonen([&](QList<Jaarplansjabloon>& lijst) { verwijderAlleMetId(lijst, id); });
            opAchtergrond([id](Bewaarplaats& b) { return b.verwijderJaarplansjabloon(id); },
                          u"Jaarplansjabloon "_s + Weergave::aangehaald(id));
        },
        {jaarplanbijlagebestanden(bijlagen, u"sjabloon-"_s + id), {}, {}});
}

// Copies each file to the folder of `doel` and answers pairs of the old attachment id and the new
// attachment. The old id lets callers find the goals recorded for the source. The list can be
// shorter than what was asked for, and is empty without file storage.
QCoro::Task<QList<Administratie::Bijlagekopie>>
Administratie::kopieerJaarplanbijlagen(QList<Les::Bijlage> bijlagen, QString bron, QString doel) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    QList<Bijlagekopie> kopieen;
    // Folders and attachment ids come from stored documents: only plain path segments are used.
    if (!bestanden || !Padsegment::isVeilig(bron) || !Padsegment::isVeilig(doel))
        co_return kopieen;
    for (const Les::Bijlage& bijlage : std::as_const(bijlagen)) {
        if (!Padsegment::isVeilig(bijlage.id))
            continue;
        const QString extensie = bijlage.bestandsextensie();
        const QString van = bestanden->jaarplanbijlagepad(bron, bijlage.id, extensie);
        Les::Bijlage nieuw = bijlage;
        // A fresh id gives the copy its own path, so removing the source's file later does not
        // affect the copy.
        nieuw.id = nieuweUuid();
        const QString naar = bestanden->jaarplanbijlagepad(doel, nieuw.id, extensie);
        try {
            QByteArray gegevens = co_await bestanden->haalOp(van);
            if (gegevens.isEmpty())
                continue; // nothing to copy: an attachment without its file would be broken
            co_await bestanden->laadOp(std::move(gegevens), naar, nieuw.soort);
        } catch (...) {
            continue; // a file that cannot be copied is left out
        }
        // Reached after the upload succeeded, so an attachment in the answer has its file in
        // place.
        kopieen.append({bijlage.id, nieuw});
    }
    co_return kopieen;
}

namespace {

// Goals are stored per attachment id, so they have to move from the old id to the new one. If "a"
// had goal g1 and its copy is "b", the plan gets g1 under "b".
void voegBijlagenToe(Jaarplan& plan, const QList<Administratie::Bijlagekopie>& kopieen,
                     const QMap<QString, QStringList>& doelen) {
    for (const auto& [oud, nieuw] : kopieen) {
        plan.bijlagen.append(nieuw);
        if (doelen.contains(oud))
            plan.bijlagedoelen.insert(nieuw.id, doelen.value(oud));
        else
            plan.bijlagedoelen.remove(nieuw.id);
    }
}

} // namespace

// The template must be the one the copies were made from, as its goals are looked up by the old
// attachment ids.
void Administratie::voegSjabloonbijlagenToe(Jaarplan& plan, const QList<Bijlagekopie>& kopieen,
                                            const Jaarplansjabloon& sjabloon) {
    voegBijlagenToe(plan, kopieen, sjabloon.bijlagedoelen);
}

void Administratie::voegJaarplanbijlagenToe(Jaarplan& plan, const QList<Bijlagekopie>& kopieen,
                                            const Jaarplan& bron) {
    voegBijlagenToe(plan, kopieen, bron.bijlagedoelen);
}

// Applies the same path checks as the copying. Attachments with an unusable id are skipped, and
// without file storage the list is empty.
QStringList Administratie::jaarplanbijlagebestanden(const QList<Les::Bijlage>& bijlagen,
                                                    const QString& eigenaar) const {
    QStringList paden;
    if (!m_bestanden || !Padsegment::isVeilig(eigenaar))
        return paden;
    for (const Les::Bijlage& bijlage : bijlagen)
        if (Padsegment::isVeilig(bijlage.id))
            paden.append(m_bestanden->jaarplanbijlagepad(eigenaar, bijlage.id, bijlage.bestandsextensie()));
    return paden;
}

// `eigenaar` names a folder and may also be the id of a plan holder: wisOverbodigeKopieen passes
// either kind.
void Administratie::verwijderSjabloonbijlagen(const QList<Les::Bijlage>& bijlagen, const QString& eigenaar) {
    wisBestanden(m_bestanden, jaarplanbijlagebestanden(bijlagen, eigenaar));
}

void Administratie::bewaarJaarplansjabloon(const Jaarplansjabloon& sjabloon) {
    // Replaced by id and then sorted again, as a new or renamed template may belong in another
    // place.
    wijzigJaarplansjablonen([&](QList<Jaarplansjabloon>& lijst) {
        Lijsten::zetOpId(lijst, sjabloon);
        Volgordes::sorteerJaarplansjablonen(lijst);
    });
    // The template is captured by value because the write may run after the caller's object is
    // gone.
    opAchtergrond([sjabloon](Bewaarplaats& b) { return b.bewaarJaarplansjabloon(sjabloon); },
                  u"Jaarplansjabloon "_s + Weergave::aangehaald(sjabloon.naam));
}

// Saves in two steps: the template first, then its attachments once their files are copied. The
// answer is the template of the first step, so the copied attachments are not in it yet.
std::optional<Jaarplansjabloon> Administratie::bewaarJaarplanAlsSjabloon(const QString& houderId,
                                                                         const QString& naam) {
    const std::optional<Inschrijving> houder = Jaarplangegevens::inschrijvingVoorJaarplan(*this, houderId);
    if (!houder)
        return std::nullopt;
    std::optional<Jaarplansjabloon> sjabloon = Jaarplangegevens::sjabloonUitJaarplan(*this, houderId, naam);
    if (!sjabloon)
        return std::nullopt;
    // Of a template with the same name only its id stays; its attachment files go once the template
    // that no longer lists them was accepted.
    QStringList oud;
    if (const std::optional<Jaarplansjabloon> bestaand =
            Jaarplangegevens::jaarplansjabloonMetNaam(*this, sjabloon->naam)) {
        // Taking over the id makes the save replace the existing template instead of adding a
        // second one with the same name.
        sjabloon->id = bestaand->id;
        oud = jaarplanbijlagebestanden(bestaand->bijlagen, u"sjabloon-"_s + bestaand->id);
    }
    wisselBestanden([&] { bewaarJaarplansjabloon(*sjabloon); }, {oud, {}, {}});
    const Jaarplansjabloon bewaard = *sjabloon;
    // Started without waiting, so the caller gets its answer before the files are copied.
    if (!houder->jaarplan.bijlagen.isEmpty())
        kopieerBijlagenNaarSjabloon(houder->jaarplan.bijlagen, houderId, houder->jaarplan.bijlagedoelen,
                                    bewaard.id);
    return bewaard;
}

// The parameters are taken by value since the caller does not wait and its own objects may be gone
// when this resumes.
QCoro::Task<> Administratie::kopieerBijlagenNaarSjabloon(QList<Les::Bijlage> bijlagen, QString bron,
                                                         QMap<QString, QStringList> bijlagedoelen,
                                                         QString sjabloonId) {
    QPointer<Administratie> zelf(this);
    const QString eigenaar = u"sjabloon-"_s + sjabloonId;
    const QList<Bijlagekopie> kopieen = co_await kopieerJaarplanbijlagen(bijlagen, bron, eigenaar);
    if (!zelf || zelf->m_afgebroken || kopieen.isEmpty())
        co_return;
    // The template is found again: it may have changed, or be gone, while the files were copied. A
    // second save of the same plan may have recorded these names meanwhile: only the others go in.
    QList<Bijlagekopie> dubbel = kopieen;
    for (const Jaarplansjabloon& gevonden : zelf->jaarplansjablonen()) {
        if (gevonden.id != sjabloonId)
            continue;
        // Filled once, before the copies are added. Two copies that share a name therefore both go
        // in, as they do not count as each other's duplicates.
        QSet<QString> namen;
        for (const Les::Bijlage& bijlage : gevonden.bijlagen)
            namen.insert(zoekvorm(bijlage.naam));
        Jaarplansjabloon sjabloon = gevonden;
        dubbel.clear();
        for (const Bijlagekopie& kopie : kopieen) {
            const auto& [oud, nieuw] = kopie;
            if (namen.contains(zoekvorm(nieuw.naam))) {
                dubbel.append(kopie);
                continue;
            }
            sjabloon.bijlagen.append(nieuw);
            if (bijlagedoelen.contains(oud))
                sjabloon.bijlagedoelen.insert(nieuw.id, bijlagedoelen.value(oud));
        }
        // Saved only if something was added; if every name was already there, the template is left
        // as it is.
        if (!(sjabloon == gevonden))
            zelf->bewaarJaarplansjabloon(sjabloon);
        // Leaving the loop here is required: saving replaces and sorts the list that is being
        // walked.
        break;
    }
    // Copies recorded nowhere would only take up room.
    zelf->wisOverbodigeKopieen(dubbel, eigenaar);
}

// Takes the new attachment of each pair, so the files of the source stay. `map` must be the folder
// the copies were written to.
void Administratie::wisOverbodigeKopieen(const QList<Bijlagekopie>& kopieen, const QString& map) {
    QList<Les::Bijlage> bijlagen;
    for (const Bijlagekopie& kopie : kopieen)
        bijlagen.append(kopie.second);
    if (!bijlagen.isEmpty())
        verwijderSjabloonbijlagen(bijlagen, map);
}
