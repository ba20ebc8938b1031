/*
 * Builds a small card with a hint and a button, and works out when it may show. The preferences,
 * the loaded state of the store and the room reported from outside all lead to `werkBij`, which
 * alone shows or hides the widget. The button only records the dismissal; the card goes away
 * through the preference's change signal.
 */
#include "Tarsendo/Hoofdscherm/Zijbalktip.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The store is held through a `QPointer` and may be destroyed first; the preferences are a plain
// reference and must outlive the hint.
Zijbalktip::Zijbalktip(Administratie& administratie, Voorkeuren& voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_administratie(&administratie), m_voorkeuren(voorkeuren) {
    auto* lagen = new QVBoxLayout(this);
    // A little tighter than the look gives, so the whole card shows under the rows.
    lagen->setContentsMargins(10, 10, 10, 10);
    lagen->setSpacing(6);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    rij->addWidget(new Symbooltegel(u"info"_s, {20, 10, 5}), 0, Qt::AlignTop);
    auto* uitleg =
        new QLabel(u"Rechtsklik op een onderdeel om het in een eigen venster of tabblad te openen."_s);
    uitleg->setFont(Letters::caption());
    uitleg->setWordWrap(true);
    uitleg->setContentsMargins(0, 2, 0, 0);
    // An explicit minimum replaces the one the label derives from its wrapped text, so the
    // sentence can't keep the sidebar wide.
    uitleg->setMinimumWidth(60);
    rij->addWidget(uitleg, 1);
    lagen->addLayout(rij);

    auto* lijn = new QWidget;
    lijn->setFixedHeight(1);
    // A plain child widget paints its `Window` colour only with this on; without it the line would
    // be invisible.
    lijn->setAutoFillBackground(true);
    QPalette lijnpalet = lijn->palette();
    lijnpalet.setColor(QPalette::Window, Palet::randlijn());
    lijn->setPalette(lijnpalet);
    lagen->addWidget(lijn);

    auto* terug = new QLabel(u"Terug te halen bij Mijn account."_s);
    terug->setTextFormat(Qt::PlainText);
    terug->setFont(Letters::caption2());
    QPalette terugpalet = terug->palette();
    terugpalet.setColor(QPalette::WindowText, Palet::tertiair());
    terug->setPalette(terugpalet);
    lagen->addWidget(terug);

    auto* knop = new Pilknop(u"Niet meer tonen"_s, u"eye.slash"_s, {.gevuld = true});
    connect(knop, &Pilknop::clicked, this, &Zijbalktip::sluit);
    lagen->addWidget(knop, 0, Qt::AlignLeft);

    connect(&m_voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& s) {
        // The step plan's keys too: the card may have come or gone.
        if (s == sleutel || s.startsWith(u"stappenplan"))
            werkBij();
    });
    connect(&administratie, &Administratie::geladenGewijzigd, this, &Zijbalktip::werkBij);
    // The signals above report later changes only, so a store that has loaded already is picked up
    // here.
    werkBij();
}

bool Zijbalktip::hoortZichtbaar() const {
    // A preference that was never set counts as not dismissed. The pointer is tested before
    // `geladen` and before it is dereferenced for the step plan.
    return !m_voorkeuren.waarheid(sleutel).value_or(false) && m_administratie && m_administratie->geladen() &&
           !Stappenplankaart::zichtbaar(*m_administratie, m_voorkeuren);
}

void Zijbalktip::sluit() {
    m_voorkeuren.zet(sleutel, true);
}

void Zijbalktip::zetRuimte(bool ruimte) {
    if (ruimte == m_ruimte)
        return;
    // It starts as true, so a first call with true changes nothing.
    m_ruimte = ruimte;
    werkBij();
}

void Zijbalktip::werkBij() {
    // Shown by the layout it sits in; showing it here without a parent would make it a window.
    if (!hoortZichtbaar() || !m_ruimte)
        hide();
    else if (parentWidget())
        show();
}

void Zijbalktip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    Vorm::afgerond(p, QRectF(rect()), 10, Palet::kaartvlak(), Palet::randlijn());
}
