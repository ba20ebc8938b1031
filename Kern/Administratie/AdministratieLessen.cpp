/*
 * Saves, deletes and cancels lessons and stores drawings as images. `bewaarLes` changes the list
 * at once and leaves the write to the background; `zetAfgelasting` goes through it, so that
 * restoring a lesson also clears up its replacement hour. `verwijderLes` has a path of its own,
 * because the lesson's files may go only after the deletion is accepted. One `bewaarTekeningbeeld`
 * makes the image from a stored drawing and passes it to the other, which uploads it.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Saving and deleting lessons ----------------------------------------------------------------------

void Administratie::bewaarLes(const Les& les) {
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == les.id; });
    const QString wat = u"Les "_s + Weergave::aangehaald(les.id);
    if (plek == lessen().cend()) {
        // A new lesson that holds nothing is not kept at all.
        if (!les.isBewaarwaardig())
            return;
        wijzigLessen([&](QList<Les>& lijst) { lijst.append(les); });
        opAchtergrond([les](Bewaarplaats& b) { return b.bewaarLes(les); }, wat);
        return;
    }
    // A position instead of the iterator, because changing the list below can make iterators
    // invalid.
    const qsizetype i = std::distance(lessen().cbegin(), plek);
    // The replacement hour the stored lesson pointed to, unless the new one still points to it.
    std::optional<QString> vervanguur = plek->afgelast ? plek->afgelast->naarLesuurId : std::nullopt;
    // If the stored lesson was moved to hour A and the new one still points to A, the hour stays.
    // If it now points to B, or is no longer cancelled, A is cleaned up.
    if (vervanguur && les.afgelast && les.afgelast->naarLesuurId == vervanguur)
        vervanguur.reset();
    // A known lesson that has become empty is removed from both the list and the storage, instead
    // of being stored without content.
    const bool houden = les.isBewaarwaardig();
    if (houden)
        wijzigLessen([&](QList<Les>& lijst) { lijst[i] = les; });
    else
        wijzigLessen([&](QList<Les>& lijst) { lijst.removeAt(i); });
    // The hour is cleaned up before the lesson's own write starts.
    if (vervanguur)
        ontkoppelVervangingsuur(*vervanguur, les.inschrijvingId);
    if (houden)
        opAchtergrond([les](Bewaarplaats& b) { return b.bewaarLes(les); }, wat);
    else
        opAchtergrond([id = les.id](Bewaarplaats& b) { return b.verwijderLes(id); }, wat);
}

// Leaves weekly hours alone. A one-off hour with a subject, or one belonging to a group lesson,
// goes as a whole; from any other hour just this pupil is taken, as others may still take part.
void Administratie::ontkoppelVervangingsuur(const QString& lesuurId, const QString& sleutel) {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    if (!lesuur || !lesuur->eenmaligOp)
        return;
    if (lesuur->vak || Les::groepslesuurIdUit(sleutel)) {
        verwijderLesuur(lesuurId);
        return;
    }
    haalUitEenmaligLesuur(sleutel, lesuurId);
    // Looked up again, because the copy above still has the participants from before the removal.
    if (const std::optional<Lesuur> over = lesuurMetId(lesuurId); over && over->deelnemers.isEmpty())
        verwijderLesuur(lesuurId);
}

void Administratie::verwijderLes(const QString& id) {
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == id; });
    if (plek == lessen().cend())
        return;
    // A copy: the lesson is removed from the list below, while its date and enrolment are still
    // needed after that.
    const Les les = *plek;
    QStringList paden;
    // Gathers each path once, so that a file reached through two items is not deleted twice.
    const auto voegToe = [&paden](const QStringList& nieuw) {
        for (const QString& pad : nieuw)
            if (!paden.contains(pad))
                paden.append(pad);
    };
    for (const QString& tekening : les.tekeningIds)
        voegToe(tekeningbestanden(id, tekening));
    for (const Les::Bijlage& bijlage : les.bijlagen)
        voegToe(bijlagebestanden(bijlage, id));
    for (const Les::Opname& opname : les.opnames)
        voegToe(opnamebestanden(id, opname.id));
    // A refused delete brings the lesson back: its files must still be there.
    wisselBestanden(
        [&] {
            wijzigLessen(
                [&](QList<Les>& lijst) { lijst.removeIf([&](const Les& l) { return l.id == id; }); });
            opAchtergrond([id](Bewaarplaats& b) { return b.verwijderLes(id); },
                          u"Les "_s + Weergave::aangehaald(id));
        },
        {paden, {}, {}});

    // The pupil no longer takes part in a one-off hour of that day; an hour left empty goes.
    const Kalender brussel = belgischeKalender();
    const QDate dag = brussel.dag(les.datum);
    // The ids are gathered first, because saving or deleting an hour changes the list that this
    // loop runs over.
    QStringList uren;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.eenmaligOp && brussel.dag(*lesuur.eenmaligOp) == dag &&
            lesuur.deelnemers.contains(les.inschrijvingId))
            uren.append(lesuur.id);
    for (const QString& lesuurId : std::as_const(uren)) {
        // Read anew for each id, since an earlier round may have changed or removed hours.
        if (std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
            lesuur && lesuur->eenmaligOp && lesuur->deelnemers.contains(les.inschrijvingId)) {
            lesuur->deelnemers.removeAll(les.inschrijvingId);
            bewaarLesuur(*lesuur);
        }
        // Also catches an hour that was already empty when it was read above, and does nothing if
        // saving has made it disappear.
        if (const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
            lesuur && lesuur->deelnemers.isEmpty())
            verwijderLesuur(lesuurId);
    }
}

// Deletes the files one after the other. The list is taken by value because callers such as
// `verwijderOpnamebestand` don't wait, and it has to last until the final path.
QCoro::Task<> Administratie::wisBestanden(std::shared_ptr<Bestandsopslag> bestanden, QStringList paden) {
    for (const QString& pad : std::as_const(paden))
        co_await wisBestand(bestanden, pad);
}

// Cancelling and restoring ---------------------------------------------------------------------------

void Administratie::zetAfgelasting(const QString& inschrijvingId, const QDateTime& datum,
                                   std::optional<Les::Afgelasting::Reden> reden) {
    // Without a reason the lesson is restored. If there was no lesson on this date, the new one
    // then holds no cancellation, and `bewaarLes` drops it if it holds nothing else either.
    Les les = Lesdagen::lesOpDatumOfNieuw(*this, inschrijvingId, datum);
    // A new cancellation replaces the old one whole, own words and destination included.
    if (reden)
        les.afgelast = Les::Afgelasting::maak(*reden);
    else
        les.afgelast.reset();
    bewaarLes(les);
}

void Administratie::zetAfgelastingVanLesuur(const QString& lesuurId, const QDateTime& datum,
                                            std::optional<Les::Afgelasting::Reden> reden) {
    // A group hour has a lesson of its own, filed under an id made from the hour, and that one is
    // cancelled first.
    if (const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId); lesuur && lesuur->vak)
        zetAfgelasting(Les::groepsinschrijvingId(lesuurId), datum, reden);
    // A group hour's pupils have lessons of their own that day too.
    for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuurId, datum))
        zetAfgelasting(inschrijving.id, datum, reden);
}

// Drawings -------------------------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> Administratie::bewaarTekeningbeeld(QByteArray png, QString lesId,
                                                                       QString tekeningId) {
    // The result is the error text; an empty result means the image was stored. Both ids become
    // part of the path, so they are tested before anything is sent.
    if (!Padsegment::isVeilig(lesId) || !Padsegment::isVeilig(tekeningId))
        co_return u"De tekening heeft geen bruikbare id."_s;
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    try {
        co_await bestanden->laadOp(png, bestanden->tekeningbeeldpad(lesId, tekeningId), u"image/png"_s);
    } catch (...) {
        co_return beschrijving(std::current_exception());
    }
    co_return std::nullopt;
}

// Fetches the drawing, turns it into a PNG and uploads that. Everything that goes wrong before the
// upload gives the same sentence; a failed upload gives its own reason.
QCoro::Task<std::optional<QString>> Administratie::bewaarTekeningbeeld(QString lesId, QString tekeningId) {
    const QString onbeschikbaar = u"De tekening kon niet als beeld gemaakt worden."_s;
    // A copy, so the maker can still be called after the waits, even if the store has been
    // destroyed meanwhile.
    const Tekeningbeeldmaker maker = tekeningbeeldmaker;
    if (!maker)
        co_return onbeschikbaar;
    QPointer<Administratie> zelf(this);
    const std::optional<QByteArray> tekening = co_await haalTekeningOp(lesId, tekeningId);
    if (!tekening || !zelf)
        co_return onbeschikbaar;
    const bool witBlad = co_await zelf->isWitBlad(lesId, tekeningId);
    const std::optional<QByteArray> png = maker(*tekening, witBlad);
    // `zelf` may have become null while waiting for the sheet setting, and it is needed for the
    // upload below.
    if (!png || !zelf)
        co_return onbeschikbaar;
    co_return co_await zelf->bewaarTekeningbeeld(*png, lesId, tekeningId);
}
