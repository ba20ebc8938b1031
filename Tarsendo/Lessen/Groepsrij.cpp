#include "Tarsendo/Lessen/Groepsrij.h"

#include "Tarsendo/Lessen/DagRij.h"
#include "Tarsendo/Lessen/Groepsavatar.h"

using namespace Qt::StringLiterals;

Groepsrij::Groepsrij(const Daglijstmodel::Rij& rij, bool gekozen, QWidget* ouder)
    : QWidget(ouder), m_rij(rij), m_gekozen(gekozen) {
    setObjectName(u"groepsrij"_s);
    m_avatar = new Groepsavatar(28, gekozen);
    // A group has no birthday; the model gives none.
    Daglijstmodel::Rij zonderJarig = rij;
    zonderJarig.verjaardag.reset();
    DagRij::bouw(this, m_avatar, zonderJarig, gekozen, m_naam, m_onderschrift);
}

void Groepsrij::zetGekozen(bool gekozen) {
    if (gekozen == m_gekozen)
        return;
    m_gekozen = gekozen;
    m_avatar->zetGekozen(gekozen);
    m_naam->setFont(DagRij::naamletters(gekozen));
}
