#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QString>

class Administratie;

// Who sits in a lesson hour and what a changed hour would clash with: the order of an hour's
// members, the members a changed hour no longer fits, and the sentences that say why a change of
// lesson moments is refused. Read-only.
namespace Lesuurbezetting {

// Whether a goes before b: by the pupils' family names as a file manager orders them; a pupil the
// store does not know counts with an empty name, so it comes first.
bool opFamilienaam(const Administratie& administratie, const Inschrijving& a, const Inschrijving& b);
// The members of the changed hour, in store order, that it would no longer take: another subject
// than its own, or a group subject in an individual hour.
QList<Inschrijving> nietPassendeInschrijvingen(const Administratie& administratie, const Lesuur& gewijzigd);
// "Ann, Bert en Cas en nog 1 volgen hier een groepsvak en geen instrument. Haal ze eerst uit dit uur."
QString bezettingszin(const Administratie& administratie, const QList<Inschrijving>& inschrijvingen,
                      const Lesuur& gewijzigd);
// Half-open: an hour that ends when the other begins does not overlap it. Place and room do not count.
bool overlapt(const Lesuur& ander, const Lesuur& gewijzigd, qint64 einde);
// "Dinsdag 14:00 valt over dinsdag 14:30 in ACA - Centrum."
QString botsingszin(const Administratie& administratie, const Lesuur& gewijzigd, const Lesuur& ander);

} // namespace Lesuurbezetting
