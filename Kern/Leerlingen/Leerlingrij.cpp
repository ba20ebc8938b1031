/*
 * Flattens pupils into display rows: both forms of `van` gather a pupil's enrolments and hand them
 * to `bouw`, which fills the texts and flags. The form for one pupil asks Leerlinggegevens for the
 * enrolments; the form for many groups those of the year in view by pupil id in one pass and sorts
 * each group itself. The order matters to `bouw`, because the first enrolment supplies target
 * group, direction and option. No state is kept between calls.
 */
#include "Kern/Leerlingen/Leerlingrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The row of a pupil with their enrolments of the year in view, in the store's order.
Leerlingrij bouw(const Administratie& administratie, const Leerling& leerling,
                 const QList<Inschrijving>& eigen) {
    Leerlingrij rij;
    rij.id = leerling.id;
    const QString naam = leerling.volledigeNaam();
    rij.naamOntbreekt = naam.isEmpty();
    rij.naam = rij.naamOntbreekt ? u"Naamloze leerling"_s : naam;
    rij.gearchiveerd = !leerling.actief;
    rij.nietIngeschreven = leerling.actief && eigen.isEmpty();
    rij.academieId = leerling.academieId;
    if (const std::optional<Academie> academie = administratie.academieMetId(leerling.academieId))
        rij.academie = academie->naam;
    rij.vereniging = leerling.vereniging.value_or(QString());

    QList<Lesuur> uren;
    for (const Inschrijving& i : eigen) {
        if (const std::optional<QString> tekst = i.leerjaartekst())
            rij.leerjaren.append(*tekst);
        // An enrolment can add to one list and not to the other, so `leerjaren` and `instrumenten`
        // may differ in length and can't be paired by index.
        if (!i.instrument.isEmpty())
            rij.instrumenten.append(i.instrument);
        uren.append(administratie.lesurenVanInschrijving(i));
    }
    // Without enrolments the list gets exactly one entry, "" when the pupil has no subject, so the
    // join below still gives an empty text.
    if (eigen.isEmpty())
        rij.instrumenten = {leerling.instrument.value_or(QString())};
    rij.leerjaar = rij.leerjaren.join(u", "_s);
    rij.instrument = rij.instrumenten.join(u", "_s);

    // The names come from the pupil's academy, whatever academy an enrolment was made at.
    const std::optional<QString> academieId = leerling.academieId;
    if (!eigen.isEmpty()) {
        const Inschrijving& eerste = eigen.constFirst();
        rij.doelgroep =
            Leerlinggegevens::doelgroepnaam(administratie, eerste.doelgroep, academieId).value_or(QString());
        rij.richting =
            Jaarplangegevens::richtingsnaam(administratie, eerste.richting, academieId).value_or(QString());
        rij.optie = Leerlinggegevens::optienaam(administratie, eerste.optie, academieId).value_or(QString());
    }

    // An hour two enrolments share is listed twice.
    std::stable_sort(uren.begin(), uren.end(), [](const Lesuur& a, const Lesuur& b) {
        // Hours with the same day and start count as equal here; the stable sort then leaves them
        // in enrolment order, which keeps the joined text predictable.
        if (a.weekdag != b.weekdag)
            return a.weekdag < b.weekdag;
        return a.beginMinuut < b.beginMinuut;
    });
    QStringList momenten;
    for (const Lesuur& u : std::as_const(uren)) {
        QString tekst = Weekdagen::naam(u.weekdag) + u' ' + u.tijdvak();
        if (u.vak) {
            tekst += Weergave::deelscheiding;
            tekst += *u.vak;
        }
        // Both lists grow together, so entry n of `lesmomenten` describes the same hour as the nth
        // part of `lesmoment`.
        momenten.append(tekst);
        rij.lesmomenten.append(Momentdetail::van(u, administratie));
    }
    rij.lesmoment = momenten.join(u", "_s);
    return rij;
}

} // namespace

Leerlingrij Leerlingrij::van(const Administratie& administratie, const Leerling& leerling) {
    return bouw(administratie, leerling,
                Leerlinggegevens::inschrijvingenVanLeerling(administratie, leerling.id));
}

QList<Leerlingrij> Leerlingrij::van(const Administratie& administratie, const QList<Leerling>& leerlingen) {
    QHash<QString, QList<Inschrijving>> perLeerling;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen()) {
        if (inschrijving.schooljaar == administratie.schooljaar())
            perLeerling[inschrijving.leerlingId].append(inschrijving);
    }
    QList<Leerlingrij> rijen;
    rijen.reserve(leerlingen.size());
    for (const Leerling& leerling : leerlingen) {
        // A pupil without enrolments in the year is not in the hash and gets an empty list, which
        // `bouw` accepts.
        QList<Inschrijving> eigen = perLeerling.value(leerling.id);
        Volgordes::sorteerInschrijvingen(administratie, eigen);
        rijen.append(bouw(administratie, leerling, eigen));
    }
    return rijen;
}
