// Recital programmes: their pieces taken from the repertoire, saving and deleting them with their
// attachment files, and deleting a recital with everything that hangs on it.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Jaarplannen/Jaarplanbijlagefout.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Materiaal/Bijlagesoort.h"

#include <QPointer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A programme is looked up by its activity and participant, not by its own id. The upload and the
// removal of an attachment both find the current programme this way.
Programmasleutel sleutelVan(const Toonprogramma& programma) {
    return {.activiteitId = programma.activiteitId, .deelnemerId = programma.inschrijvingId};
}

// Where an attachment's file is stored: under the extension of its type, and for a type that was
// once stored under "jpg" or "m4a" instead, also there. The ids must be safe path segments.
// None for ids that are no plain path segment.
QStringList programmabijlagepaden(const Bestandsopslag* bestanden, const QString& programmaId,
                                  const Les::Bijlage& bijlage) {
    // Without storage or with an unfit id the list is empty, so callers that loop over it do
    // nothing.
    if (!bestanden || !Padsegment::isVeilig(programmaId) || !Padsegment::isVeilig(bijlage.id))
        return {};
    QStringList paden{
        bestanden->programmabijlagepad(programmaId, bijlage.id, Bijlagesoort::extensie(bijlage.soort))};
    const QString vroeger =
        bestanden->programmabijlagepad(programmaId, bijlage.id, bijlage.bestandsextensie());
    // The current path always comes first; the upload writes there and the download tries it
    // first. The second path is added only if it differs, so no file is handled twice.
    if (vroeger != paden.first())
        paden.append(vroeger);
    return paden;
}

} // namespace

// Makes a programme piece from a chosen work and puts the work, or the part named in `deel`, on
// the repertoire of the participant. The participant may be a group hour or an enrolment, and the
// two are handled differently.
std::optional<Programmastuk> Administratie::programmastukUitKeuze(const QString& werkId,
                                                                  const QString& deelnemerId,
                                                                  const QString& deel,
                                                                  const QList<Programmastuk::Rol>& rollen) {
    const std::optional<QString> eigenId = eigenWerkId(werkId);
    const std::optional<Werk> werk = eigenId ? werkMetId(*eigenId) : std::nullopt;
    // A text that names no part of the work puts the whole work on the repertoire.
    const QString schoon = Bijsnijden::witruimteEnRegeleinden(deel);
    // Needs an exact match with a part of the work after trimming. Any other text still ends up on
    // the piece, in `tekst`, exactly as it was typed.
    const bool isDeel = werk && !schoon.isEmpty() && werk->opsomming.contains(schoon);

    Programmastuk stuk;
    stuk.id = nieuweUuid();
    stuk.tekst = deel;
    stuk.rollen = rollen;

    // For a group hour the piece refers to the work and carries no repertoire item. It is made
    // even when the work is not found, with the given id if there is no own one.
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId)) {
        if (werk) {
            if (isDeel)
                voegDelenToeAanGroepsuur({schoon}, *eigenId, *lesuurId);
            else
                voegWerkToeAanGroepsuur(*eigenId, *lesuurId);
        }
        stuk.werkId = eigenId.value_or(werkId);
        return stuk;
    }

    // For an enrolment a piece must hang on a repertoire item, so without a work there is none.
    if (!werk)
        return std::nullopt;
    stuk.werkId = *eigenId;
    const Repertoiredoel doel = Repertoiredoel::inschrijving(deelnemerId);
    // A whole work is added only if the enrolment has no item for it yet, so choosing it twice
    // does not create a second item.
    if (isDeel)
        voegDelenToe({schoon}, *eigenId, deelnemerId);
    else if (Repertoiregegevens::itemsVanWerk(*this, *eigenId, doel).isEmpty())
        nieuwRepertoireItem(*eigenId, deelnemerId, std::nullopt, {});
    // Read again, because the step above may just have created the item. If there still is none,
    // no piece is returned.
    QList<RepertoireItem> items = Repertoiregegevens::itemsVanWerk(*this, *eigenId, doel);
    if (items.isEmpty())
        return std::nullopt;
    // The oldest item, the one further parts are merged into.
    Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    stuk.repertoireId = items.first().id;
    return stuk;
}

void Administratie::bewaarToonprogramma(const Toonprogramma& programma) {
    const QList<Toonprogramma>& lijst = toonprogrammas();
    const auto gevonden = std::ranges::find(lijst, programma.id, &Toonprogramma::id);
    // An unchanged programme is neither announced nor written again.
    if (gevonden != lijst.cend() && *gevonden == programma)
        return;
    // The position is taken before the change, because editing the list may invalidate the
    // iterator. For a new programme it equals the size of the list and is not used.
    const qsizetype plaats = gevonden - lijst.cbegin();
    const bool nieuw = gevonden == lijst.cend();
    wijzigToonprogrammas([&](QList<Toonprogramma>& l) {
        if (nieuw)
            l.append(programma);
        else
            l[plaats] = programma;
    });
    // The job gets its own copy, so a later edit in the list does not alter what this save writes.
    opAchtergrond([programma](Bewaarplaats& b) { return b.bewaarToonprogramma(programma); },
                  u"Programma "_s + Weergave::aangehaald(programma.id));
}

void Administratie::verwijderToonprogramma(const Toonprogramma& programma) {
    // The stored programme's attachments, not those of a copy that may be stale.
    QList<Les::Bijlage> bijlagen;
    for (const Toonprogramma& bewaard : toonprogrammas())
        if (bewaard.id == programma.id)
            bijlagen += bewaard.bijlagen;
    // The id is copied before the list changes, as `programma` may refer to an element of it.
    const QString id = programma.id;
    QStringList paden;
    for (const Les::Bijlage& bijlage : std::as_const(bijlagen))
        paden += programmabijlagepaden(m_bestanden.get(), id, bijlage);
    // A refused delete brings the programme back: its files must still be there.
    wisselBestanden(
        [&] {
            wijzigToonprogrammas([&](QList<Toonprogramma>& l) { verwijderAlleMetId(l, id); });
            opAchtergrond([id](Bewaarplaats& b) { return b.verwijderToonprogramma(id); },
                          u"Programma "_s + Weergave::aangehaald(id));
        },
        {paden, {}, {}});
}

void Administratie::verwijderToonmoment(const QString& id) {
    // Works from the outside in: first the programmes, then the rehearsals with their own
    // programmes, and the activity itself last.
    for (const Toonprogramma& programma : Activiteitgegevens::programmasVanToonmoment(*this, id))
        verwijderToonprogramma(programma);
    QStringList repetities;
    // Collects the ids first, because each recursive call changes the list of activities. Leaving
    // out `id` itself stops an activity that names itself as its recital from recursing without
    // end.
    for (const Activiteit& activiteit : activiteiten())
        if (activiteit.toonmomentId == id && activiteit.id != id)
            repetities.append(activiteit.id);
    for (const QString& repetitie : std::as_const(repetities))
        verwijderToonmoment(repetitie);
    wijzigActiviteiten([&](QList<Activiteit>& lijst) { verwijderAlleMetId(lijst, id); });
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderActiviteit(id); },
                  u"Activiteit "_s + Weergave::aangehaald(id));
}

QCoro::Task<Les::Bijlage> Administratie::voegProgrammabijlageToe(QByteArray data, Toonprogramma programma,
                                                                 QString naam, QString soort) {
    // A file of exactly the maximum size is refused too; the largest accepted one is a byte
    // smaller.
    if (data.size() >= maximaleBijlagegrootte)
        throw Jaarplanbijlagefout::teGroot(naam);
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    const Les::Bijlage bijlage = nieuweBijlage(naam, soort, std::nullopt);
    // Must come before the path is asked for: an unfit id gives an empty list, and `first()` may
    // not be called on that.
    if (!Padsegment::isVeilig(programma.id))
        throw Jaarplanbijlagefout::nietBewaard(naam, u"het programma heeft geen bruikbare id"_s);
    const QString pad = programmabijlagepaden(bestanden.get(), programma.id, bijlage).first();
    // An empty reason means the upload succeeded. Until then the programme is untouched, so a
    // failed upload leaves no attachment that points to a missing file.
    const QString reden = co_await laadBijlageOp(bestanden, std::move(data), pad, soort);
    if (!reden.isEmpty())
        throw Jaarplanbijlagefout::nietBewaard(naam, reden);
    // The programme as it is now: edits made during the upload stay, and one removed meanwhile is not
    // brought back.
    const Programmasleutel sleutel = sleutelVan(programma);
    if (!zelf || !Activiteitgegevens::neemtDeel(*zelf, sleutel)) {
        // The file has been uploaded but no programme will refer to it, so it is removed again
        // before the error is raised.
        wisBestand(bestanden, pad);
        throw Jaarplanbijlagefout::nietBewaard(naam, u"het programma bestaat niet meer"_s);
    }
    Toonprogramma huidig = Activiteitgegevens::programmaVoor(*zelf, sleutel);
    huidig.bijlagen.append(bijlage);
    zelf->bewaarToonprogramma(huidig);
    co_return bijlage;
}

QCoro::Task<std::optional<QByteArray>> Administratie::haalProgrammabijlage(Les::Bijlage bijlage,
                                                                           Toonprogramma programma) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!Padsegment::isVeilig(programma.id) || !Padsegment::isVeilig(bijlage.id))
        co_return std::nullopt;
    // Tries the paths in turn and swallows a failure, since the file may be under the other
    // extension. If none of them gives it, the answer is no value, whatever the cause was.
    for (const QString& pad : programmabijlagepaden(bestanden.get(), programma.id, bijlage)) {
        try {
            co_return co_await bestanden->haalOp(pad);
        } catch (...) {
        }
    }
    co_return std::nullopt;
}

QCoro::Task<Bevestiging> Administratie::verwijderProgrammabijlage(const Les::Bijlage& bijlage,
                                                                  const Toonprogramma& programma) {
    // The key is worked out first, and whether the programme is stored is settled before the
    // change runs, so the change and the list of files follow the same answer.
    const Programmasleutel sleutel = sleutelVan(programma);
    // A programme no longer stored is not written again, and its files are the delete's.
    const bool bewaard = Activiteitgegevens::neemtDeel(*this, sleutel);
    return wisselBestanden(
        [&] {
            if (!bewaard)
                return;
            Toonprogramma huidig = Activiteitgegevens::programmaVoor(*this, sleutel);
            // Removes the attachment by id from the current programme, so other edits made since
            // the caller's copy are kept.
            huidig.bijlagen.removeIf([&bijlage](const Les::Bijlage& b) { return b.id == bijlage.id; });
            bewaarToonprogramma(huidig);
        },
        {bewaard ? programmabijlagepaden(m_bestanden.get(), programma.id, bijlage) : QStringList(), {}, {}});
}
