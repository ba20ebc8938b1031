#include "Tarsendo/Onderdelen/Regelmenu.h"

#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

Regelmenu::Regelmenu(QList<Keuze> keuzes, QVariant selectie, QWidget* ouder)
    : Menuknop({}, ouder), m_keuzes(std::move(keuzes)), m_selectie(std::move(selectie)) {
    vulMenu();
    toon();
}

void Regelmenu::zetKeuzes(QList<Keuze> keuzes) {
    if (keuzes == m_keuzes)
        return;
    m_keuzes = std::move(keuzes);
    vulMenu();
    toon();
}

void Regelmenu::zetSelectie(QVariant selectie) {
    m_selectie = std::move(selectie);
    toon();
}

void Regelmenu::vulMenu() {
    Keuzelijst* menu = Menuknop::keuzes();
    // Later, not now: the list may change while one of its own entries is being chosen.
    for (QAction* oud : menu->actions()) {
        menu->removeAction(oud);
        oud->deleteLater();
    }
    for (const Keuze& keuze : std::as_const(m_keuzes)) {
        QAction* actie = menu->addAction(menutekst(keuze.naam));
        connect(actie, &QAction::triggered, this, [this, waarde = keuze.waarde] {
            zetSelectie(waarde);
            emit gekozen(waarde);
        });
    }
}

void Regelmenu::toon() {
    const QString naam = huidigeNaam();
    setText(ingekort(naam));
    setToolTip(platteTip(naam)); // a cut-off name can still be read
    updateGeometry();
}
