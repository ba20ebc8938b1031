/*
 * Builds a one-line notice from an icon, a message and a button that goes back, worded by
 * Meldingwoorden from the kind of notice and the moment passed in. That moment is read only here,
 * so the text does not follow the clock: a later moment needs a new notice.
 */
#include "Tarsendo/Hoofdscherm/Tijdmelding.h"

#include "Tarsendo/Hoofdscherm/Meldingwoorden.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Tijdmelding::Tijdmelding(const HoofdSchermModel::Tijdmelding& soort, std::function<void()> terug,
                         const QDateTime& nu, QWidget* ouder)
    : Meldingspil(10, ouder), m_soort(soort) {
    setObjectName(u"tijdmelding"_s);
    const QString symbool = Meldingwoorden::tijdsymbool(soort, nu);
    m_symbool = new QLabel;
    m_symbool->setObjectName(u"symbool"_s);
    m_symbool->setProperty("symbool", symbool);
    m_symbool->setPixmap(Iconen::beeld(symbool, Palet::oranje(), 16, devicePixelRatioF()));
    // Short of room the notice takes less: the message is cut off, the way back stays whole.
    rij()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Maximum makes the natural width the upper limit: the notice may shrink, which the label
    // takes up by cutting its text, but it does not stretch.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_bericht = new Afkaplabel(Meldingwoorden::tijdbericht(soort, nu));
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setFont(Letters::callout());
    m_knop = new Pilknop(Meldingwoorden::tijdknop(soort), QString(), Pilknop::Stijl{true, false, true});
    m_knop->setObjectName(u"terug"_s);
    // The callback may be empty, and calling an empty std::function throws, hence the test at the
    // click.
    connect(m_knop, &Pilknop::clicked, this, [terug = std::move(terug)] {
        if (terug)
            terug();
    });
    rij()->addWidget(m_symbool, 0, Qt::AlignVCenter);
    rij()->addWidget(m_bericht, 0, Qt::AlignVCenter);
    rij()->addWidget(m_knop, 0, Qt::AlignVCenter);
}
