/*
 * Sends requests about lesson moments to pupils and keeps the list in the store up to date with
 * what happens to them. `stuurLesmomentvragen` changes the list after the service has reported
 * success. Taking over an answer and withdrawing a request both go through
 * `werkLesmomentvraagBij`, which changes the list at once and starts the write without waiting. If
 * that write fails the user gets a message, but the list here is not turned back.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// Lesson-moment requests: what the store records once a batch is sent, and answers taken over or
// withdrawn.

namespace {

// Not awaited: the store answers at once and the stored request follows. The request's id is a
// family's key to its answer page, so it goes into no message.
QCoro::Task<> schrijfLesmomentvraag(QPointer<Administratie> zelf, std::shared_ptr<Bewaarplaats> bewaarplaats,
                                    Lesmomentvraag vraag) {
    // Kept past the wait, because the message needs the store and that may have gone by then; in
    // that case the error is dropped.
    std::exception_ptr fout;
    try {
        QCoro::Task<> schrijven = bewaarplaats->werkLesmomentvraagBij(std::move(vraag));
        co_await std::move(schrijven);
    } catch (...) {
        fout = std::current_exception();
    }
    if (fout && zelf)
        zelf->zetLaadfout(u"De vraag aan de leerling kon niet bijgewerkt worden: "_s +
                          Administratie::beschrijving(fout));
}

} // namespace

QCoro::Task<Verzendantwoord> Administratie::stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                                 Verzendantwoord::Voortgang voortgang) {
    // An empty batch counts as sent and does not reach the service.
    if (vragen.isEmpty())
        co_return Verzendantwoord::vertrokken();
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Lesmomentvraagdienst> dienst = m_vragen;
    QCoro::Task<Verzendantwoord> sturen = dienst->stuurLesmomentvragen(vragen, std::move(voortgang));
    const Verzendantwoord antwoord = co_await std::move(sturen);
    // When sending failed the list stays as it was, so older requests remain open for an answer.
    if (!antwoord.gelukt() || !zelf)
        co_return antwoord;

    QSet<QString> leerlingIds;
    QSet<QString> ids;
    for (const Lesmomentvraag& vraag : std::as_const(vragen)) {
        leerlingIds.insert(vraag.leerlingId);
        ids.insert(vraag.id);
    }
    // Read after the wait: what the watcher delivered meanwhile stays.
    QList<Lesmomentvraag> lijst = zelf->lesmomentvragen();
    const Schooljaar jaar = zelf->schooljaar();
    // A new request takes the place of the pupil's earlier ones of this school year, as long as
    // they are unanswered. If a pupil has an open request A and B is now sent, A becomes withdrawn
    // and B is added; if A was already answered, it stays as it is.
    for (Lesmomentvraag& vraag : lijst)
        if (leerlingIds.contains(vraag.leerlingId) && vraag.schooljaar == jaar && !ids.contains(vraag.id) &&
            !vraag.antwoord)
            vraag.ingetrokken = true;
    // Sent requests that are in the list already are taken out before the batch is appended, so
    // that none appears twice.
    lijst.removeIf([&ids](const Lesmomentvraag& vraag) { return ids.contains(vraag.id); });
    lijst.append(vragen);
    zelf->zetLesmomentvragen(std::move(lijst));
    co_return antwoord;
}

// Sets the chosen lesson moments on the enrolments of the request and returns how many were set.
// Enrolments that no longer exist are skipped; even with a result of 0 the request is marked as
// taken over.
qint64 Administratie::neemLesmomentvraagOver(const Lesmomentvraag& vraag, bool opmerkingBijNotitie,
                                             const QDateTime& op) {
    const QList<Lesmomentkeuze> keuzes = vraag.gekozenLesmomenten(lesuren());
    qint64 gezet = 0;
    for (const QString& id : vraag.inschrijvingIds) {
        if (!inschrijvingMetId(id))
            continue;
        zetLesmomentkeuzes(keuzes, id);
        ++gezet;
    }
    if (opmerkingBijNotitie && vraag.antwoord) {
        const std::optional<QString> opmerking = vraag.antwoord->getrimdeOpmerking();
        std::optional<Leerling> leerling = leerlingMetId(vraag.leerlingId);
        if (opmerking && leerling) {
            const Kalender kalender = Kalender::vanHetSysteem();
            const QString ingevuld =
                kalender.locale().toString(kalender.dag(vraag.antwoord->ingevuldOp), u"d MMMM yyyy"_s);
            const QString regel =
                u"Van de leerling over de lesmomenten ("_s + ingevuld + u"): "_s + *opmerking;
            // The remark comes below the existing note, after a blank line. The note is trimmed
            // first, so one of nothing but white space is replaced by the remark instead of
            // leaving empty lines above it.
            const QString notitie = Bijsnijden::witruimteEnRegeleinden(leerling->notitie.value_or(QString()));
            leerling->notitie = notitie.isEmpty() ? regel : notitie + u"\n\n"_s + regel;
            bewaarLeerling(*leerling);
        }
    }
    Lesmomentvraag overgenomen = vraag;
    overgenomen.overgenomenOp = op;
    werkLesmomentvraagBij(overgenomen);
    return gezet;
}

// Sets a mark on a copy and stores that: the request stays in the list and a given answer is kept.
void Administratie::trekLesmomentvraagIn(const Lesmomentvraag& vraag) {
    Lesmomentvraag ingetrokken = vraag;
    ingetrokken.ingetrokken = true;
    werkLesmomentvraagBij(ingetrokken);
}

// Replaces the request with the same id as a whole, so the caller must pass a complete one. A
// request not in the list is not added to it, but is still written.
void Administratie::werkLesmomentvraagBij(const Lesmomentvraag& vraag) {
    const QList<Lesmomentvraag>& lijst = lesmomentvragen();
    const auto plek = std::ranges::find(lijst, vraag.id, &Lesmomentvraag::id);
    if (plek != lijst.cend()) {
        // A position instead of the iterator: the list may be detached from shared data when it is
        // changed, which makes iterators into it invalid.
        const qsizetype i = plek - lijst.cbegin();
        wijzigLesmomentvragen([&](QList<Lesmomentvraag>& vragen) { vragen[i] = vraag; });
    }
    schrijfLesmomentvraag(QPointer<Administratie>(this), m_bewaarplaats, vraag);
}
