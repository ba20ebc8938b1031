/*
 * Wraps a notice pill in a button that paints nothing itself: the pill draws the capsule, the
 * button handles mouse, keyboard and focus and runs the callback. Size and hit test are both asked
 * of the pill, so a change in its shape carries over.
 */
#include "Tarsendo/Hoofdscherm/Naarvolgendjaar.h"

#include "Tarsendo/Hoofdscherm/Meldingwoorden.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Meldingspil.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Naarvolgendjaar::Naarvolgendjaar(const Schooljaar& huidig, const QString& wat, std::function<void()> ga,
                                 QWidget* ouder)
    : QAbstractButton(ouder) {
    setObjectName(u"naarvolgendjaar"_s);
    // Never painted, as paintEvent is empty, but Qt offers a button's text to assistive tools as
    // its name.
    setText(Meldingwoorden::volgendJaar);
    setToolTip(platteTip(Meldingwoorden::volgendJaarHulp(huidig, wat)));
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button, while a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [ga = std::move(ga)] {
        if (ga)
            ga();
    });

    m_pil = new Meldingspil(8);
    // Clicks pass through the label to the button.
    m_pil->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_symbool = new QLabel;
    m_symbool->setObjectName(u"symbool"_s);
    m_symbool->setPixmap(
        Iconen::beeld(Meldingwoorden::vooruitSymbool, Palet::oranje(), 16, devicePixelRatioF()));
    m_tekst = new QLabel(Meldingwoorden::volgendJaar);
    m_tekst->setTextFormat(Qt::PlainText);
    m_tekst->setObjectName(u"tekst"_s);
    m_tekst->setFont(Letters::callout());
    m_pil->rij()->addWidget(m_symbool, 0, Qt::AlignVCenter);
    m_pil->rij()->addWidget(m_tekst, 0, Qt::AlignVCenter);
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(m_pil);
}

QSize Naarvolgendjaar::sizeHint() const {
    return m_pil->sizeHint();
}

bool Naarvolgendjaar::hitButton(const QPoint& punt) const {
    // The point comes in the button's coordinates and the capsule is tested in the pill's, so it
    // is converted first.
    return m_pil->opCapsule(m_pil->mapFrom(this, QPointF(punt)));
}
