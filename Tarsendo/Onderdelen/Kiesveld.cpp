/*
 * Wraps a `Regelmenu` in a form row: choices, selection and search settings pass straight through
 * to the menu, which holds them, and its `gekozen` signal is sent on. What the row adds is an
 * opacity effect that is on exactly while the row is disabled.
 */
#include "Tarsendo/Onderdelen/Kiesveld.h"

#include "Tarsendo/Onderdelen/Regelmenu.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

// The base class takes its control at construction, so the menu is made first and handed to the
// private constructor.
Kiesveld::Kiesveld(const QString& label, QList<Keuze> keuzes, QVariant selectie, bool verplicht, bool fout,
                   bool eerste, QWidget* ouder)
    : Kiesveld(new Regelmenu(std::move(keuzes), std::move(selectie)), label, verplicht, fout, eerste, ouder) {
}

Kiesveld::Kiesveld(Regelmenu* menu, const QString& label, bool verplicht, bool fout, bool eerste,
                   QWidget* ouder)
    : Invulregel(label, menu, verplicht, fout, eerste, ouder)
    , m_menu(menu)
    , m_knop(menu)
    , m_dimmer(new QGraphicsOpacityEffect(menu)) {
    m_dimmer->setOpacity(0.6);
    m_menu->setGraphicsEffect(m_dimmer);
    // Sets the starting state; later changes come through `changeEvent`.
    m_dimmer->setEnabled(!isEnabled());
    connect(m_menu, &Regelmenu::gekozen, this, &Kiesveld::gekozen);
}

const QList<Keuze>& Kiesveld::keuzes() const {
    return m_menu->keuzes();
}

void Kiesveld::zetKeuzes(QList<Keuze> keuzes) {
    m_menu->zetKeuzes(std::move(keuzes));
}

const QVariant& Kiesveld::selectie() const {
    return m_menu->selectie();
}

void Kiesveld::zetSelectie(QVariant selectie) {
    m_menu->zetSelectie(std::move(selectie));
}

QString Kiesveld::gekozenNaam() const {
    return m_menu->huidigeNaam();
}

void Kiesveld::zetZoekbaar(const QString& prompt, const QString& leeg) {
    m_menu->zetZoekbaar(prompt, leeg);
}

qreal Kiesveld::dekking() const {
    // A switched-off effect still reports 0.6, so its enabled state is asked first.
    return m_dimmer->isEnabled() ? m_dimmer->opacity() : 1.0;
}

void Kiesveld::changeEvent(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::EnabledChange)
        m_dimmer->setEnabled(!isEnabled());
    Invulregel::changeEvent(gebeurtenis);
}
