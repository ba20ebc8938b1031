// Invitations to the parent portal: the mail, the addresses per academy, the send through the outbox
// and the stamps of who was invited.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Without a pupil the first name stays empty, as when the invitation goes to whole academies;
// without a user the sender's name is empty too.
Portaaluitnodiging Administratie::portaaluitnodiging(const std::optional<Leerling>& leerling) const {
    return {leerling ? leerling->voornaam : QString(), gebruiker() ? gebruiker()->naam : QString()};
}

QList<std::pair<Academie, QStringList>> Administratie::portaaladressenPerAcademie() const {
    const QList<Leerling> actief = Leerlinggegevens::actieveLeerlingen(*this);
    QList<std::pair<Academie, QStringList>> uit;
    for (const Academie& academie : academies()) {
        // Starts afresh for each academy, so an address used at two academies is listed under
        // both. The send relies on that to stamp the pupils of both.
        QSet<QString> gezien;
        QStringList adressen;
        for (const Leerling& leerling : actief)
            if (leerling.academieId == academie.id)
                adressen += Lijstregels::zonderDubbels(leerling.portaaladressen(), gezien);
        // An academy without addresses is left out, so a pair in the result has at least one
        // address.
        if (!adressen.isEmpty())
            uit.append({academie, adressen});
    }
    return uit;
}

namespace {

// One batch of the send: the addresses that share an academy, or no academy for a pupil who has
// none.
struct Uitnodigingsgroep {
    std::optional<QString> academieId;
    QStringList adressen;
};

} // namespace

// Sends the invitation to one pupil's addresses, or per academy when no pupil is given. `gekozen`
// narrows the addresses; no value means all of them, whereas an empty set leaves none and gives an
// error. The outcome is either a count or a reason for failure.
QCoro::Task<Uitnodigingsuitkomst>
Administratie::stuurPortaaluitnodigingen(std::optional<Leerling> leerling,
                                         std::optional<QSet<QString>> gekozen, QDateTime op) {
    // The mail text and the groups are worked out before the first wait, so later edits do not
    // change them. After a wait the administration is reached through `zelf` alone.
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Deeldienst> delen = m_delen;
    const Portaaluitnodiging uitnodiging = portaaluitnodiging(leerling);
    const QString onderwerp = uitnodiging.onderwerp();
    const QString tekst = uitnodiging.tekst();

    QList<Uitnodigingsgroep> groepen;
    if (leerling) {
        // An empty academy id becomes no value, so the send is not given an empty id as if it were
        // an academy.
        groepen.append({leerling->academieId.isEmpty() ? std::nullopt : std::optional(leerling->academieId),
                        leerling->portaaladressen()});
    } else {
        for (const auto& [academie, adressen] : portaaladressenPerAcademie())
            groepen.append({academie.id, adressen});
    }
    bool iets = false;
    for (Uitnodigingsgroep& groep : groepen) {
        if (gekozen)
            groep.adressen.removeIf([&](const QString& adres) { return !gekozen->contains(adres); });
        iets = iets || !groep.adressen.isEmpty();
    }
    // Stops before anything is sent if the selection leaves no address in any group.
    if (!iets)
        co_return Uitnodigingsfout{u"Er staat geen adres aangevinkt voor het portaal."_s};

    Uitnodigingsverzending verzending;
    // A family with children at two academies gets one mail, not one per academy.
    QSet<QString> verstuurd;
    for (const Uitnodigingsgroep& groep : std::as_const(groepen)) {
        if (groep.adressen.isEmpty())
            continue;
        QStringList nieuw = groep.adressen;
        // With x and y at the first academy and y and z at the second, the second mail goes to z
        // alone and the count ends at 3.
        nieuw.removeIf([&](const QString& adres) { return verstuurd.contains(adres); });
        if (!nieuw.isEmpty()) {
            const Verzendantwoord antwoord =
                co_await delen->stuurOuderportaaluitnodiging(nieuw, onderwerp, tekst, groep.academieId);
            // A refusal ends the whole run. Groups already sent keep their stamps, and the message
            // tells how many addresses had the mail, so a retry can take that into account.
            if (antwoord.reden) {
                if (verzending.aantal == 0)
                    co_return Uitnodigingsfout{*antwoord.reden};
                co_return Uitnodigingsfout{*antwoord.reden + u" \u2014 "_s +
                                           QString::number(verzending.aantal) +
                                           u" adressen kregen de mail al."_s};
            }
            // One waiting batch is enough to report the whole send as waiting; with several, the
            // reason of the last one is kept.
            if (antwoord.wacht) {
                verzending.wacht = true;
                verzending.wachtreden = antwoord.wachtreden;
            }
            verzending.aantal += nieuw.size();
            for (const QString& adres : std::as_const(nieuw))
                verstuurd.insert(adres);
        }
        // The academy's pupils got the mail, also those whose address went with an earlier academy.
        if (!leerling && zelf)
            zelf->markeerAcademieUitgenodigd(QSet<QString>(groep.adressen.cbegin(), groep.adressen.cend()),
                                             groep.academieId, op);
    }
    co_return verzending;
}

void Administratie::markeerAcademieUitgenodigd(const QSet<QString>& adressen,
                                               const std::optional<QString>& academieId,
                                               const QDateTime& op) {
    if (!academieId)
        return;
    // Each pupil is a copy, so a stamp counts only once it is saved. The academy is compared as
    // well, because the same address may belong to a pupil elsewhere.
    for (Leerling leerling : Leerlinggegevens::actieveLeerlingen(*this)) {
        if (leerling.academieId != *academieId)
            continue;
        if (leerling.markeerPortaalUitgenodigd(adressen, op))
            bewaarLeerling(leerling);
    }
}

void Administratie::markeerLeerlingPortaalUitgenodigd(const QString& leerlingId,
                                                      const QSet<QString>& adressen, const QDateTime& op) {
    std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    // A pupil deleted in the meantime is skipped, and there is no save when marking reports false.
    if (leerling && leerling->markeerPortaalUitgenodigd(adressen, op))
        bewaarLeerling(*leerling);
}
