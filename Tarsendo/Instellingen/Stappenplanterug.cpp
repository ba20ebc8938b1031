/*
 * Keeps a status line and a button in step with the store and the step plan preferences. Signals
 * of both lead to werkBij, which asks statustekst and kanTerug again; those two rest on
 * kaartZichtbaar, so text and button follow the same rule.
 */
#include "Tarsendo/Instellingen/Stappenplanterug.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QString accountVan(const Administratie& administratie) {
    return administratie.gebruiker() ? administratie.gebruiker()->id : QString();
}

} // namespace

Stappenplanterug::Stappenplanterug(const Administratie& administratie, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(&administratie)
    , m_voorkeuren(voorkeuren, accountVan(administratie), this) {
    setObjectName(u"stappenplanterug"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(10);
    m_status = new QLabel;
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setFont(Letters::callout());
    QPalette p = m_status->palette();
    p.setColor(QPalette::WindowText, Palet::secundair());
    m_status->setPalette(p);
    rij->addWidget(m_status, 1, Qt::AlignVCenter);
    rij->addSpacing(8);
    m_knop = new Pilknop(u"Stappenplan opnieuw tonen"_s, {}, Pilknop::Stijl{.gevuld = true});
    connect(m_knop, &Pilknop::clicked, this, &Stappenplanterug::toonOpnieuw);
    rij->addWidget(m_knop, 0, Qt::AlignVCenter);

    connect(&m_voorkeuren, &Stappenplanvoorkeuren::gewijzigd, this, &Stappenplanterug::werkBij);
    // These store signals are watched because kaartZichtbaar hands the whole store to the
    // preferences, and kanTerug also looks at the academies.
    for (const auto sein : {&Administratie::geladenGewijzigd, &Administratie::academiesGewijzigd,
                            &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd,
                            &Administratie::inschrijvingenGewijzigd, &Administratie::activiteitenGewijzigd,
                            &Administratie::aantalGearchiveerdGewijzigd})
        connect(&administratie, sein, this, &Stappenplanterug::werkBij);
    // The label has no text until this first call.
    werkBij();
}

// The store is held by QPointer and may go before this widget; the card then counts as not visible
// and kanTerug is false.
bool Stappenplanterug::kaartZichtbaar() const {
    return m_administratie && m_voorkeuren.zichtbaar(*m_administratie);
}

QString Stappenplanterug::statustekst() const {
    if (kaartZichtbaar())
        return u"Het stappenplan Aan de slag staat onderaan de zijbalk."_s;
    if (m_voorkeuren.verborgen())
        return u"Het stappenplan Aan de slag, dat je verborg."_s;
    return u"Alle stappen van Aan de slag zijn gedaan, dus staat het stappenplan niet meer in de zijbalk."_s;
}

// With no academy in the store the button stays disabled, even when the plan was hidden.
bool Stappenplanterug::kanTerug() const {
    return m_administratie && !kaartZichtbaar() && !m_administratie->academies().isEmpty();
}

// Public, so it can be called without the button and checks the condition itself. It redraws
// nothing: werkBij follows from the gewijzigd signal of the preferences.
void Stappenplanterug::toonOpnieuw() {
    if (kanTerug())
        m_voorkeuren.toonOpnieuw();
}

void Stappenplanterug::werkBij() {
    m_status->setText(statustekst());
    m_knop->setEnabled(kanTerug());
}
