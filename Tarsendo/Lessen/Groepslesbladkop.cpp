/*
 * Builds the header of the group sheet with empty labels and lets toon() fill them from the model,
 * once at the end of the constructor and again at every gewijzigd. The base class places the
 * avatar and the title and returns the column to which the date and member lines are added.
 */
#include "Tarsendo/Lessen/Groepslesbladkop.h"

#include "Tarsendo/Lessen/Groepsavatar.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Groepslesbladkop::Groepslesbladkop(Groepslesbladmodel& model, QWidget* ouder)
    : Lesbladkopbasis(model, ouder), m_model(model) {
    setObjectName(u"groepslesbladkop"_s);
    // Nothing here marks the avatar as chosen later, so it is drawn without its ring.
    m_avatar = new Groepsavatar(44, false);
    // A long subject is cut off with "…" before the step buttons; it never widens the window.
    m_titel = afkaplabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_titel->setObjectName(u"titel"_s);
    QVBoxLayout* kolom = bouw(m_avatar, m_titel);

    auto* regels = new QVBoxLayout;
    regels->setSpacing(1);
    m_datum = afkaplabel({}, Letters::callout(), Palet::secundair());
    m_datum->setObjectName(u"datumregel"_s);
    m_leden = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_leden->setObjectName(u"ledenregel"_s);
    regels->addWidget(m_datum);
    regels->addWidget(m_leden);
    kolom->addLayout(regels);

    connect(&m_model, &Groepslesbladmodel::gewijzigd, this, &Groepslesbladkop::toon);
    // toon() writes to all three labels, so it can run only after they have been made.
    toon();
}

void Groepslesbladkop::toon() {
    zetTekst(m_titel, m_model.titel());
    toonStappen();
    zetTekst(m_datum, m_model.datumregel());
    zetTekst(m_leden, m_model.ledenregel());
}
