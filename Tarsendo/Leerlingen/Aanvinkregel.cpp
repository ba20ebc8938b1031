/*
 * Couples a checkbox to the content beside it: a user's click runs through toggled to toon and on
 * to omgezet, while zetAan sets both without the signal.
 */
#include "Tarsendo/Leerlingen/Aanvinkregel.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QSignalBlocker>

Aanvinkregel::Aanvinkregel(const QString& label, QWidget* inhoud, bool eerste, QWidget* ouder)
    : Aanvinkregel(new QCheckBox(label), inhoud, eerste, ouder) {}

Aanvinkregel::Aanvinkregel(QCheckBox* vink, QWidget* inhoud, bool eerste, QWidget* ouder)
    : Formregel(vink, inhoud, eerste, ouder)
    , m_vink(vink)
    , m_inhoud(inhoud)
    , m_dimmer(new QGraphicsOpacityEffect(inhoud)) {
    m_dimmer->setOpacity(0.4);
    inhoud->setGraphicsEffect(m_dimmer);
    connect(m_vink, &QCheckBox::toggled, this, [this](bool aan) {
        toon(aan);
        emit omgezet(aan);
    });
    toon(false);
}

bool Aanvinkregel::aan() const {
    return m_vink->isChecked();
}

void Aanvinkregel::zetAan(bool aan) {
    // With toggled blocked the connected lambda doesn't run, so toon is called by hand.
    const QSignalBlocker stil(m_vink);
    m_vink->setChecked(aan);
    toon(aan);
}

// The effect's opacity stays 0.4 throughout; only the effect is switched, so a disabled one counts
// as 1.0.
qreal Aanvinkregel::dekking() const {
    return m_dimmer->isEnabled() ? m_dimmer->opacity() : 1.0;
}

void Aanvinkregel::toon(bool aan) {
    m_inhoud->setEnabled(aan);
    m_dimmer->setEnabled(!aan);
}
