/*
 * Turns the entries of the models into menu actions. Each action carries its own copy of what it
 * needs when chosen, so the model or choice passed in may be a temporary that is gone before the
 * menu opens.
 */
#include "Tarsendo/Repertoire/Repertoireacties.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Repertoire/Deelkeuze.h"
#include "Tarsendo/Repertoire/Repertoireactiesmodel.h"

#include <QMenu>

void Repertoireacties::vul(QMenu& menu, const Repertoireactiesmodel& model) {
    for (const Repertoireactiesmodel::Menu& onder : model.menus()) {
        QMenu* sub = menu.addMenu(onder.titel);
        for (const Repertoireactiesmodel::Regel& regel : onder.regels) {
            if (regel.scheiding()) {
                sub->addSeparator();
                continue;
            }
            QAction* actie = sub->addAction(menutekst(regel.naam));
            actie->setCheckable(true);
            actie->setChecked(regel.aan);
            // Qt has already flipped the check mark when this runs; `kies` does not look at it but
            // acts on the state from when the menu was built.
            QObject::connect(actie, &QAction::triggered, actie, [kies = regel.kies] { kies(); });
        }
    }
}

void Repertoireacties::vulDeelkeuze(QMenu& menu, const Deelkeuze& keuze) {
    const QList<Werk::Bestand> bestanden = keuze.bestanden();
    if (bestanden.isEmpty())
        return;
    menu.addSeparator();
    const QIcon icoon = Iconen::icoon(Deelkeuze::symbool, Palet::secundair());
    // The same three cases as `Deelkeuze::vorm`: no files, one, or several.
    if (bestanden.size() == 1) {
        QAction* actie = menu.addAction(icoon, keuze.titel());
        // `keuze` is copied along with its work and callback.
        QObject::connect(actie, &QAction::triggered, actie,
                         [keuze, b = bestanden.first()] { keuze.kies(b); });
        return;
    }
    QMenu* sub = menu.addMenu(icoon, keuze.titel());
    for (const Werk::Bestand& b : bestanden) {
        QAction* actie = sub->addAction(menutekst(Deelkeuze::label(b)));
        QObject::connect(actie, &QAction::triggered, actie, [keuze, b] { keuze.kies(b); });
    }
}
