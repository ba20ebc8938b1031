/*
 * Builds a list of plain items first and turns it into menu actions second, so the choice of
 * entries can be worked out without a menu. An item carries its own callback, which gets the
 * actions model at the moment it is triggered and hands it a pending request, or restores
 * directly. The callbacks hold copies of the ids and the year, so they stay valid after the item
 * list is gone.
 */
#include "Tarsendo/Leerlingen/Leerlingmenu.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Leerlingmenu {

namespace {

using Soort = Item::Soort;

// A default `Item` is a divider: its kind starts as `scheiding` and its `actie` is empty, so it
// must be skipped before a callback is run.
Item scheiding() {
    return {};
}

// `maak` is one of the `Leerlingvraag` factories that take ids and a year. It runs when the item
// is triggered, not when the item is built.
Item vraagitem(Soort soort, QString titel, const Schooljaar& jaar,
               std::function<Leerlingvraag(QStringList, Schooljaar)> maak, const QStringList& ids) {
    return {
        soort, std::move(titel), jaar, false,
        [maak = std::move(maak), ids, jaar](LeerlingactiesModel& model) { model.vraag(maak(ids, jaar)); }};
}

} // namespace

// The check for an empty list comes first because `all_of` is true for an empty range. One unknown
// id is enough to make the answer false.
bool allesGearchiveerd(const Administratie& administratie, const QStringList& ids) {
    return !ids.isEmpty() && std::all_of(ids.cbegin(), ids.cend(), [&administratie](const QString& id) {
        const std::optional<Leerling> leerling = administratie.leerlingMetId(id);
        return leerling && !leerling->actief;
    });
}

QList<Item> items(const Administratie& administratie, const QStringList& ids) {
    const QList<Schooljaar> jaren = administratie.huidigEnVolgendSchooljaar();
    // One id gives "Inschrijven voor …", three give "3 leerlingen inschrijven voor …".
    const QString inschrijven =
        ids.size() == 1 ? u"Inschrijven"_s : QString::number(ids.size()) + u" leerlingen inschrijven"_s;
    QList<Item> uit;
    for (const Schooljaar& jaar : jaren)
        uit.append(vraagitem(Soort::inschrijven, inschrijven + u" voor "_s + jaar.label() + u'\u2026', jaar,
                             &Leerlingvraag::inschrijven, ids));
    uit.append(scheiding());
    for (const Schooljaar& jaar : jaren)
        uit.append(vraagitem(Soort::lesmomenten, u"Lesmomenten ingeven voor "_s + jaar.label() + u'\u2026',
                             jaar, &Leerlingvraag::lesmomenten, ids));
    for (const Schooljaar& jaar : jaren)
        uit.append(vraagitem(Soort::opvragen, u"Lesmomenten opvragen voor "_s + jaar.label() + u'\u2026',
                             jaar, &Leerlingvraag::opvragen, ids));
    uit.append(scheiding());
    // Restoring and archiving exclude each other; a mix of active and archived pupils gets
    // archiving.
    if (allesGearchiveerd(administratie, ids))
        uit.append({Soort::terugzetten, u"Terugzetten"_s, std::nullopt, false,
                    [ids](LeerlingactiesModel& model) { model.zetTerug(ids); }});
    else
        uit.append({Soort::archiveren, u"Archiveren\u2026"_s, std::nullopt, false,
                    [ids](LeerlingactiesModel& model) { model.vraag(Leerlingvraag::archiveren(ids)); }});
    uit.append({Soort::verwijderen, u"Verwijderen\u2026"_s, std::nullopt, true,
                [ids](LeerlingactiesModel& model) { model.vraagVerwijdering(ids); }});
    return uit;
}

// `acties` is also the context of the connections, so Qt drops them when it is destroyed and a
// menu that lives longer no longer calls into it. The callback is copied into the connection
// because the item list ends with the loop.
void vul(QMenu& menu, const QStringList& ids, Leerlingacties& acties) {
    for (const Item& item : items(acties.administratie(), ids)) {
        if (item.soort == Soort::scheiding) {
            menu.addSeparator();
            continue;
        }
        QAction* actie = menu.addAction(item.titel);
        if (item.destructief) {
            actie->setIcon(Iconen::icoon(u"trash"_s, Palet::rood()));
            actie->setProperty("destructief", true);
        }
        QObject::connect(actie, &QAction::triggered, &acties,
                         [acties = &acties, doe = item.actie] { doe(acties->model()); });
    }
}

} // namespace Leerlingmenu
