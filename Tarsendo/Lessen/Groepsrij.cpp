/*
 * Builds the day-list row of a group hour on the shared row, from a group avatar and a copy of the
 * data without its birthday.
 */
#include "Tarsendo/Lessen/Groepsrij.h"

#include "Tarsendo/Lessen/Groepsavatar.h"

using namespace Qt::StringLiterals;

namespace {

// A group has no birthday; the model gives none.
Daglijstmodel::Rij zonderJarig(Daglijstmodel::Rij rij) {
    rij.verjaardag.reset();
    return rij;
}

} // namespace

Groepsrij::Groepsrij(const Daglijstmodel::Rij& rij, bool gekozen, const Kalender& kalender, QWidget* ouder)
    : DagRij(new Groepsavatar(28, gekozen), zonderJarig(rij), gekozen, kalender, ouder) {
    setObjectName(u"groepsrij"_s);
}

void Groepsrij::avatarGekozen(bool gekozen) {
    // The cast holds because the constructor hands the base a Groepsavatar.
    static_cast<Groepsavatar*>(avatar())->zetGekozen(gekozen);
}
