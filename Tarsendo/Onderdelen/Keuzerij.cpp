/*
 * Puts a labelled menu button in a form row and keeps its text equal to the name of the selected
 * value. A choice from the menu updates the selection and emits a signal; a call to zetSelectie
 * updates silently.
 */
#include "Tarsendo/Onderdelen/Keuzerij.h"

#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"

#include <QVBoxLayout>

Keuzerij::Keuzerij(const QString& label, QVariant selectie, QList<Keuze> keuzes, bool fout, bool eerste,
                   QWidget* ouder)
    : QWidget(ouder), m_selectie(std::move(selectie)), m_keuzes(std::move(keuzes)) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    m_knop = new Menuknop({});
    for (const auto& keuze : m_keuzes) {
        auto* actie = m_knop->keuzes()->addAction(keuze.naam);
        // The value is captured by copy. The selection is set before the signal goes out, so a
        // listener already sees the new state.
        connect(actie, &QAction::triggered, this, [this, waarde = keuze.waarde] {
            zetSelectie(waarde);
            emit selectieGekozen(waarde);
        });
    }
    m_regel = new Formregel(label, m_knop, fout, eerste);
    kolom->addWidget(m_regel);
    toon();
}

void Keuzerij::zetSelectie(const QVariant& selectie) {
    m_selectie = selectie;
    toon();
}

void Keuzerij::toon() {
    const QString naam = naamOfStreep(m_keuzes, m_selectie);
    m_knop->setText(naam);
    m_knop->setToolTip(naam); // a cut-off name can still be read
    m_knop->updateGeometry();
}
