#include "Tarsendo/Leerlingen/Aanvinkregel.h"

#include "Tarsendo/Onderdelen/Bladkop.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

Aanvinkregel::Aanvinkregel(const QString& label, QWidget* inhoud, bool eerste, QWidget* ouder)
    : QWidget(ouder)
    , m_vink(new QCheckBox(label))
    , m_inhoud(inhoud)
    , m_dimmer(new QGraphicsOpacityEffect(inhoud)) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!eerste) {
        m_lijn = new Balklijn;
        kolom->addWidget(m_lijn);
    }
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 8, 0, 8);
    rij->setSpacing(12);
    m_vink->setFixedWidth(120);
    rij->addWidget(m_vink, 0, Qt::AlignVCenter);
    rij->addWidget(inhoud, 0, Qt::AlignLeft | Qt::AlignVCenter);
    rij->addStretch(1);
    kolom->addLayout(rij);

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
    const QSignalBlocker stil(m_vink);
    m_vink->setChecked(aan);
    toon(aan);
}

qreal Aanvinkregel::dekking() const {
    return m_dimmer->isEnabled() ? m_dimmer->opacity() : 1.0;
}

void Aanvinkregel::toon(bool aan) {
    m_inhoud->setEnabled(aan);
    m_dimmer->setEnabled(!aan);
}
