/*
 * Applies one change of weekday, branch, room or subject to a chosen set of lesson hours. The
 * changed versions are first built beside the current ones, then checked for subject and for
 * overlap, and saved last. The first conflict ends the method with a sentence for the user while
 * nothing has been saved.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Lessen/Lesuurbezetting.h"

#include <QSet>

using namespace Qt::StringLiterals;

// Bulk change of lesson moments --------------------------------------------------------------------

Lesmomentuitkomst Administratie::wijzigLesmomenten(const Lesmomentwijziging& wijziging,
                                                   const QStringList& lesuurIds) {
    const Schrijfronde ronde(*this);
    if (!wijziging.weekdag && !wijziging.vestiging && !wijziging.lokaal && !wijziging.vak)
        return Lesmomentuitkomst::gewijzigd(0);
    // An id that matches no lesson hour simply drops out and is not reported.
    const QSet<QString> gekozen(lesuurIds.cbegin(), lesuurIds.cend());
    QList<std::pair<Lesuur, Lesuur>> paren; // (as it is, as changed)
    for (const Lesuur& lesuur : lesuren())
        if (gekozen.contains(lesuur.id))
            paren.append({lesuur, wijziging.toegepast(lesuur)});

    // Every subject is checked before any time, and every check before anything is saved.
    for (const auto& [oud, nieuw] : std::as_const(paren)) {
        if (oud.vak == nieuw.vak)
            continue;
        const QList<Inschrijving> weg = Lesuurbezetting::nietPassendeInschrijvingen(*this, nieuw);
        if (!weg.isEmpty())
            return Lesmomentuitkomst::botsing(Lesuurbezetting::bezettingszin(*this, weg, nieuw));
        if (nieuw.vak &&
            !Academiegegevens::groepsvakkenVanAcademie(*this, nieuw.academieId).contains(*nieuw.vak))
            return Lesmomentuitkomst::botsing(*nieuw.vak + u" is geen groepsvak van deze school."_s);
    }

    // The timetable as it would be after the change: unchosen hours as they are, chosen ones in
    // their new form. So two chosen hours moved onto each other collide, while a place vacated by
    // a chosen hour counts as free. One-off hours and other school years stay out.
    QList<Lesuur> anderen;
    for (const Lesuur& lesuur : lesuren())
        if (!gekozen.contains(lesuur.id) && !lesuur.eenmaligOp && lesuur.schooljaar == schooljaar())
            anderen.append(lesuur);
    for (const auto& [oud, nieuw] : std::as_const(paren))
        if (!nieuw.eenmaligOp && nieuw.schooljaar == schooljaar())
            anderen.append(nieuw);
    for (const auto& [oud, nieuw] : std::as_const(paren)) {
        // Without a new weekday or length no new overlap can be blamed on this change, so an
        // overlap that already existed does not block a new room.
        if (nieuw.eenmaligOp || (oud.weekdag == nieuw.weekdag && oud.duurMinuten == nieuw.duurMinuten))
            continue;
        const qint64 einde = nieuw.beginMinuut + nieuw.duurMinuten;
        // `anderen` also holds `nieuw` itself, so `overlapt` must not report an hour against
        // itself.
        for (const Lesuur& ander : std::as_const(anderen))
            if (Lesuurbezetting::overlapt(ander, nieuw, einde))
                return Lesmomentuitkomst::botsing(Lesuurbezetting::botsingszin(*this, nieuw, ander));
    }

    qint64 aantal = 0;
    for (const auto& [oud, nieuw] : std::as_const(paren)) {
        // An hour that already had the requested values is neither written nor counted.
        if (oud == nieuw)
            continue;
        bewaarLesuur(nieuw);
        ++aantal;
    }
    return Lesmomentuitkomst::gewijzigd(aantal);
}
