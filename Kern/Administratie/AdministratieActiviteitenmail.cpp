/*
 * Selects the activities that can be mailed, works out which families a mail would reach and
 * starts the sending. mailbareActiviteiten yields the candidates, voorgekozenActiviteiten picks
 * those to tick beforehand, and activiteitenmailbereik turns chosen ids into addresses with their
 * pupils. verstuurActiviteitenmail takes that reach for its wording and starts the job that runs
 * verstuurActiviteiten. The candidates and the reach apply the same kanGemaildWorden test, so an
 * activity refused by one is refused by the other.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Parameters are taken by value because a coroutine outlives the call that starts it; references
// could dangle during the wait. naar isn't moved along, as the outcome still needs it afterwards.
QCoro::Task<Mailverzending::Afloop> verstuurActiviteiten(std::shared_ptr<Deeldienst> delen, QStringList ids,
                                                         QString bericht, std::optional<QString> academieId,
                                                         QString omschrijving, QString naar,
                                                         std::shared_ptr<Mailverzending> verzending) {
    QCoro::Task<Verzendantwoord> taak =
        delen->stuurActiviteitenmail(std::move(ids), std::move(bericht), std::move(academieId),
                                     std::move(omschrijving), Mailverzending::melder(verzending));
    // This send's own answer: another send may have changed the service's last state meanwhile.
    const Verzendantwoord antwoord = co_await std::move(taak);
    co_return Mailverzending::Afloop::van(antwoord, naar);
}

// Of the year in view (the only one the reach counts), not hidden, and not gone from its calendar: a mail
// would tell families of an appointment that is no more.
bool kanGemaildWorden(const Activiteit& activiteit, Schooljaar jaar) {
    return activiteit.schooljaar == jaar && !activiteit.verborgen && !activiteit.verdwenen;
}

} // namespace

// Keeps the order of gedateerdeActiviteiten. Whether an activity is still going on at the given
// moment is judged by the Belgian calendar, not by the machine's time zone.
QList<Activiteit> Administratie::mailbareActiviteiten(const std::optional<QString>& academieId,
                                                      const QDateTime& moment) const {
    const Kalender brussel = belgischeKalender();
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : gedateerdeActiviteiten()) {
        if (!kanGemaildWorden(activiteit, schooljaar()) || !activiteit.duurtNogOp(moment, brussel))
            continue;
        if (Activiteitgegevens::geldtVoorAcademie(*this, activiteit, academieId))
            uit.append(activiteit);
    }
    return uit;
}

QSet<QString> Administratie::voorgekozenActiviteiten(const QList<Activiteit>& activiteiten,
                                                     const QDateTime& moment, const Kalender& kalender) {
    // The limit is the start of the 42nd day after today and is itself excluded. From 1 March it
    // falls at the start of 12 April: an activity on 11 April is ticked, one on 12 April isn't.
    // There is no lower limit, so an activity that has already begun counts too. If the day can't
    // be computed, the moment itself is the limit.
    const QDate grensdag = kalender.dag(moment).addDays(42);
    const QDateTime grens = grensdag.isValid() ? kalender.beginVanDag(grensdag) : moment;
    QSet<QString> uit;
    for (const Activiteit& activiteit : activiteiten)
        if (activiteit.datum < grens)
            uit.insert(activiteit.id);
    return uit;
}

// Gives the ids under which a pupil can appear as a participant: each registration's own id, plus
// the group id of each of its hours that has a subject. For registration r1 with hour u1 with a
// subject and u2 without, that is r1 and the group id of u1.
QSet<QString> Administratie::deelnemersleutels(const QList<Inschrijving>& inschrijvingen) const {
    QSet<QString> sleutels;
    for (const Inschrijving& inschrijving : inschrijvingen) {
        sleutels.insert(inschrijving.id);
        for (const QString& uurId : inschrijving.lesuurIds) {
            std::optional<Lesuur> uur = lesuurMetId(uurId);
            // An hour missing from the current timetable is looked up in the neighbouring one, if
            // loaded. Found in neither, it adds no key.
            if (!uur && nevenrooster()) {
                const QList<Lesuur>& ander = nevenrooster()->lesuren;
                const auto plek = std::find_if(ander.cbegin(), ander.cend(),
                                               [&](const Lesuur& l) { return l.id == uurId; });
                if (plek != ander.cend())
                    uur = *plek;
            }
            if (uur && uur->vak)
                sleutels.insert(Les::groepsinschrijvingId(uur->id));
        }
    }
    return sleutels;
}

Activiteitenmailbereik Administratie::activiteitenmailbereik(const QSet<QString>& activiteitIds,
                                                             const std::optional<QString>& academieId) const {
    QList<Activiteit> gekozen;
    for (const Activiteit& activiteit : activiteiten())
        if (activiteitIds.contains(activiteit.id) && kanGemaildWorden(activiteit, schooljaar()))
            gekozen.append(activiteit);
    if (gekozen.isEmpty())
        return {};
    // The academies of each chosen activity, looked up once rather than per pupil.
    QList<std::optional<QSet<QString>>> bereiken;
    // Runs parallel to gekozen: bereiken[i] belongs to gekozen[i], so both must keep the same
    // order and length.
    for (const Activiteit& activiteit : std::as_const(gekozen))
        bereiken.append(Activiteitgegevens::academiebereik(*this, activiteit));
    QSet<QString> bekend;
    for (const Academie& academie : academies())
        bekend.insert(academie.id);
    // Grouped once per pupil and limited to the year in view; a pupil without a registration in
    // that year is skipped below.
    QHash<QString, QList<Inschrijving>> perLeerling;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.schooljaar == schooljaar())
            perLeerling[inschrijving.leerlingId].append(inschrijving);

    // Grouped by address with a set of pupils, so two children sharing one address give one entry
    // with two pupils, and a pupil with two addresses appears under both.
    QHash<QString, QSet<QString>> perAdres;
    for (const Leerling& leerling : leerlingen()) {
        if (!leerling.actief || !bekend.contains(leerling.academieId) ||
            (academieId && leerling.academieId != *academieId))
            continue;
        const auto eigen = perLeerling.constFind(leerling.id);
        if (eigen == perLeerling.cend())
            continue;
        const QStringList adressen = leerling.bruikbareMailadressen();
        if (adressen.isEmpty())
            continue;
        const QSet<QString> sleutels = deelnemersleutels(*eigen);
        bool geraakt = false;
        // One matching activity is enough, so the loop stops at the first hit.
        for (qsizetype i = 0; i < gekozen.size() && !geraakt; ++i) {
            const Activiteit& activiteit = gekozen[i];
            // A pupil is reached in one of three ways: through a programme item of the activity,
            // through one of its rehearsal hours, or because the activity isn't for participants
            // only and covers the pupil's academy. An absent set of academies counts as covering
            // all of them.
            geraakt =
                std::any_of(toonprogrammas().cbegin(), toonprogrammas().cend(), [&](const Toonprogramma& p) {
                    return p.activiteitId == activiteit.id && sleutels.contains(p.inschrijvingId);
                });
            geraakt =
                geraakt ||
                std::any_of(activiteit.uren.cbegin(), activiteit.uren.cend(), [&](const Repetitieuur& uur) {
                    return std::any_of(uur.inschrijvingIds.cbegin(), uur.inschrijvingIds.cend(),
                                       [&](const QString& id) { return sleutels.contains(id); });
                });
            geraakt = geraakt || (!activiteit.alleenVoorDeelnemers() &&
                                  (!bereiken[i] || bereiken[i]->contains(leerling.academieId)));
        }
        if (!geraakt)
            continue;
        for (const QString& adres : adressen)
            perAdres[adres].insert(leerling.id);
    }
    return Ontvangers::vanAdressen(perAdres, 0);
}

std::shared_ptr<Mailverzending>
Administratie::verstuurActiviteitenmail(const QStringList& activiteitIds, const QString& bericht,
                                        const std::optional<QString>& academieId,
                                        const Activiteitenmailbereik& bereik) {
    // The reach supplies only this wording. The service receives activity ids, text and academy,
    // not the addresses counted here.
    const QString naar = bereik.gezinnentekst();
    // The job captures values and the shared service, not this object or the caller's references,
    // so it can run after both are gone.
    return startMailverzending(
        activiteitenmailOnderwerp, 1, activiteitenmailOpnieuw,
        [delen = m_delen, activiteitIds, tekst = Bijsnijden::witruimteEnRegeleinden(bericht), academieId,
         omschrijving = u"Activiteiten — aan "_s + naar, naar](std::shared_ptr<Mailverzending> verzending) {
            return verstuurActiviteiten(delen, activiteitIds, tekst, academieId, omschrijving, naar,
                                        std::move(verzending));
        });
}
