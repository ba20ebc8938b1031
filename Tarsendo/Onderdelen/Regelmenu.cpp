/*
 * Keeps a button's text, its menu and its selected value in step. New choices rebuild both the
 * menu's actions and the text, while a new selection touches only the text. A pick, from the menu
 * or from the searchable list, ends in `kies`, which stores the value and then emits `gekozen`;
 * `zetSelectie` called from outside emits nothing.
 */
#include "Tarsendo/Onderdelen/Regelmenu.h"

#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"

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

void Regelmenu::zetZoekbaar(const QString& prompt, const QString& leeg) {
    m_zoekbaar = true;
    m_prompt = prompt;
    m_leeg = leeg;
    // Empties the menu: with `m_zoekbaar` already set, `vulMenu` stops after removing the old
    // actions.
    vulMenu();
}

Zoekkeuzelijst* Regelmenu::zoeklijst() const {
    return m_zoeklijst;
}

void Regelmenu::openKeuzes() {
    if (!m_zoekbaar) {
        Menuknop::openKeuzes();
        return;
    }
    // A second click while the list is open adds no second list. The guarded pointer turns null by
    // itself once the list is destroyed.
    if (m_zoeklijst)
        return;
    // The callback holds a guarded pointer, so a pick that arrives after this button is destroyed
    // does nothing.
    QPointer<Regelmenu> zelf(this);
    m_zoeklijst = Zoekkeuzelijst::toon(
        m_keuzes, m_selectie, m_prompt, m_leeg,
        [zelf](const QVariant& waarde) {
            if (zelf)
                zelf->kies(waarde);
        },
        this);
}

void Regelmenu::vulMenu() {
    Keuzelijst* menu = Menuknop::keuzes();
    // Later, not now: the list may change while one of its own entries is being chosen.
    for (QAction* oud : menu->actions()) {
        menu->removeAction(oud);
        oud->deleteLater();
    }
    // The searchable list is made from the choices when it opens.
    if (m_zoekbaar)
        return;
    for (const Keuze& keuze : std::as_const(m_keuzes)) {
        QAction* actie = menu->addAction(menutekst(keuze.naam));
        connect(actie, &QAction::triggered, this, [this, waarde = keuze.waarde] { kies(waarde); });
    }
}

void Regelmenu::kies(const QVariant& waarde) {
    // Stored first, so a slot on `gekozen` already reads the new value from `selectie()`.
    zetSelectie(waarde);
    emit gekozen(waarde);
}

void Regelmenu::toon() {
    const QString naam = huidigeNaam();
    setText(ingekort(naam));
    setToolTip(platteTip(naam)); // a cut-off name can still be read
    updateGeometry();
}
