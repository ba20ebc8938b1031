#include "Tarsendo/Onderdelen/Kiesveld.h"

#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

Kiesveld::Kiesveld(const QString& label, QList<Keuze> keuzes, QVariant selectie, bool verplicht, bool fout,
                   bool eerste, QWidget* ouder)
    : Kiesveld(new Menuknop({}), label, std::move(keuzes), std::move(selectie), verplicht, fout, eerste,
               ouder) {}

Kiesveld::Kiesveld(Menuknop* knop, const QString& label, QList<Keuze> keuzes, QVariant selectie,
                   bool verplicht, bool fout, bool eerste, QWidget* ouder)
    : Invulregel(label, knop, verplicht, fout, eerste, ouder)
    , m_knop(knop)
    , m_dimmer(new QGraphicsOpacityEffect(knop))
    , m_keuzes(std::move(keuzes))
    , m_selectie(std::move(selectie)) {
    m_dimmer->setOpacity(0.6);
    m_knop->setGraphicsEffect(m_dimmer);
    m_dimmer->setEnabled(!isEnabled());
    vulMenu();
    toon();
}

void Kiesveld::zetKeuzes(QList<Keuze> keuzes) {
    if (keuzes == m_keuzes)
        return;
    m_keuzes = std::move(keuzes);
    vulMenu();
    toon();
}

void Kiesveld::zetSelectie(QVariant selectie) {
    m_selectie = std::move(selectie);
    toon();
}

qreal Kiesveld::dekking() const {
    return m_dimmer->isEnabled() ? m_dimmer->opacity() : 1.0;
}

void Kiesveld::changeEvent(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::EnabledChange)
        m_dimmer->setEnabled(!isEnabled());
    Invulregel::changeEvent(gebeurtenis);
}

void Kiesveld::vulMenu() {
    Keuzelijst* menu = m_knop->keuzes();
    // Later, not now: the list may change while one of its own entries is being chosen.
    for (QAction* oud : menu->actions()) {
        menu->removeAction(oud);
        oud->deleteLater();
    }
    for (const Keuze& keuze : std::as_const(m_keuzes)) {
        QAction* actie = menu->addAction(keuze.naam);
        connect(actie, &QAction::triggered, this, [this, waarde = keuze.waarde] {
            zetSelectie(waarde);
            emit gekozen(waarde);
        });
    }
}

void Kiesveld::toon() {
    const QString naam = gekozenNaam();
    m_knop->setText(naam);
    m_knop->setToolTip(naam); // a cut-off name can still be read
    m_knop->updateGeometry();
}
