/*
 * Shows a mail as a subject, a line and a selectable fixed-width text on a tinted ground. The
 * corner style decides who paints that ground: Qt's own background fill for straight corners,
 * `paintEvent` for rounded ones. `zetVol` switches the text between the primary and the tertiary
 * colour.
 */
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"

#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Langetekst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Mailvoorbeeldvak::Mailvoorbeeldvak(Hoeken hoeken, bool vol, QWidget* ouder)
    : QWidget(ouder), m_hoeken(hoeken) {
    setObjectName(u"voorbeeld"_s);
    if (m_hoeken == Hoeken::recht) {
        // The fill covers the whole rectangle, corners included, so it is switched on only for
        // straight corners.
        setAutoFillBackground(true);
        QPalette palet = palette();
        palet.setColor(QPalette::Window, Palet::tweedevlak());
        setPalette(palet);
    }
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(12, 10, 12, 10);
    kolom->setSpacing(6);
    m_onderwerp = tekstlabel({}, Letters::callout(QFont::Medium), Palet::primair(), true);
    m_onderwerp->setObjectName(u"onderwerp"_s);
    kolom->addWidget(m_onderwerp);
    kolom->addWidget(new Balklijn);
    // A timetable mail holds every pupil of a school.
    m_tekst = new Langetekst;
    m_tekst->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    zetTekst(m_tekst, {}, alineagrens);
    // Has to follow the creation of `m_tekst`, whose palette it changes.
    zetVol(vol);
    m_tekst->setObjectName(u"mailtekst"_s);
    m_tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(m_tekst);
}

void Mailvoorbeeldvak::zetVol(bool vol) {
    QPalette palet = m_tekst->palette();
    palet.setColor(QPalette::WindowText, vol ? Palet::primair() : Palet::tertiair());
    m_tekst->setPalette(palet);
}

void Mailvoorbeeldvak::paintEvent(QPaintEvent* gebeurtenis) {
    // The background is already filled through the palette here; painting the rounded shape is
    // left to the other style.
    if (m_hoeken == Hoeken::recht) {
        QWidget::paintEvent(gebeurtenis);
        return;
    }
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    ::Vorm::afgerond(schilder, QRectF(rect()), 9, Palet::tweedevlak(), QColor());
}
