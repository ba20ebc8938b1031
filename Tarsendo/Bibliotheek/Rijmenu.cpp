/*
 * Turns a set of row keys into menu entries that each carry their own action. The keys are first
 * resolved to works in table order, then split into borrowed and own ones, and each group adds the
 * entries that suit it. Actions run later, after this object may be gone, so they hold copies of
 * the works and a weak pointer to the model, and build a new Rijmenu or Selectiebalk when they
 * need one. Labels and choices are therefore fixed when the menu is built, while the effect goes
 * through the model or its store at the click.
 */
#include "Tarsendo/Bibliotheek/Rijmenu.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Selectiebalk.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// `meer` brings its own leading space, because the number is put straight in front of it: 3 with "
// werken verbergen" gives "3 werken verbergen". For exactly 1 the other text is used as it is,
// without a number.
QString geteld(qsizetype aantal, const QString& een, const QString& meer) {
    return aantal == 1 ? een : QString::number(aantal) + meer;
}

} // namespace

QList<Rijmenu::Item> Rijmenu::items(const QSet<QString>& sleutels) const {
    QList<Item> uit;
    if (sleutels.isEmpty())
        return uit;
    const QStringList volgorde = m_model.inToonvolgorde(sleutels);
    const QList<Kastwerk> werken = m_model.kastwerkenMetSleutels(volgorde);
    // Actions test this pointer before they touch the model, so a click handled after the model
    // has been destroyed does nothing.
    QPointer<Bibliotheekmodel> zwak(&m_model);

    // Both sizes are tested because a key need not yield a work, and `constFirst` below needs one.
    // Opening, files and the star apply to a single work, so a larger selection starts at the
    // repertoire entry.
    if (volgorde.size() == 1 && werken.size() == 1) {
        const Kastwerk& werk = werken.constFirst();
        if (werk.isGeleend())
            uit.append({u"Bekijken…"_s, true, {}, false, false, {}, [zwak, werk] {
                            if (zwak)
                                zwak->zetBekijken(werk);
                        }});
        else
            uit.append({u"Bewerken…"_s, true, {}, false, false, {}, [zwak, w = werk.werk] {
                            if (zwak)
                                zwak->zetBewerken(w);
                        }});
        if (std::optional<Item> bekijk = bekijkMenu(werk))
            uit.append(*std::move(bekijk));
        if (std::optional<Item> deel = deelMenu(werk))
            uit.append(*std::move(deel));
        // The label follows the star as it was when the menu was built. The action passes just the
        // id and toggles, so it carries no copy of the old state.
        if (!werk.isGeleend())
            uit.append({werk.werk.favoriet ? u"Ster weghalen"_s : u"Als favoriet markeren"_s,
                        true,
                        {},
                        false,
                        false,
                        {},
                        [zwak, id = werk.id()] {
                            if (zwak)
                                zwak->wisselFavoriet(id);
                        }});
    }

    uit.append({geteld(volgorde.size(), u"Op het repertoire zetten van…"_s,
                       u" werken op het repertoire zetten van…"_s),
                true,
                {},
                true,
                false,
                {},
                [zwak, werken] {
                    if (zwak)
                        zwak->zetNaarRepertoire(Werkselectie{werken});
                }});

    QList<Kastwerk> geleend;
    QList<Kastwerk> eigen;
    // Appending in the order of `werken` keeps the table's order within both groups.
    for (const Kastwerk& werk : werken)
        (werk.isGeleend() ? geleend : eigen).append(werk);

    if (!geleend.isEmpty()) {
        QList<Kastwerk> open;
        // Borrowed works that already have an own counterpart are left out of the take-over. With
        // three borrowed works of which one has a counterpart, the entry reads "2 werken
        // overnemen" and takes just those two. If none is left, a disabled entry without an action
        // says so instead.
        for (const Kastwerk& werk : std::as_const(geleend))
            if (nogNietOvergenomen(m_model.administratie(), werk))
                open.append(werk);
        if (open.isEmpty())
            uit.append(
                {geleend.size() == 1 ? u"Staat al in je bibliotheek"_s : u"Staan al in je bibliotheek"_s,
                 false,
                 {},
                 true,
                 false,
                 {},
                 {}});
        else
            uit.append({geteld(open.size(), u"Overnemen in mijn bibliotheek"_s, u" werken overnemen"_s),
                        true,
                        {},
                        true,
                        false,
                        {},
                        [zwak, open] {
                            if (zwak)
                                Rijmenu(*zwak).neemOver(open);
                        }});
        // Hiding covers all borrowed works in the rows, also those already taken over, so its
        // count can be higher than that of the entry above.
        uit.append({geteld(geleend.size(), u"Verbergen"_s, u" werken verbergen"_s),
                    true,
                    verbergHulp,
                    false,
                    false,
                    {},
                    [zwak, geleend] {
                        if (zwak)
                            Rijmenu(*zwak).verbergGeleende(geleend);
                    }});
    }

    if (!eigen.isEmpty()) {
        // One shared work is enough to make this false: of three own works with two private, the
        // entry reads "3 werken privé maken" and the click makes all three private. `all_of` is
        // also true for an empty list, which the surrounding test keeps out.
        const bool allePrive =
            std::all_of(eigen.cbegin(), eigen.cend(), [](const Kastwerk& werk) { return werk.werk.prive; });
        uit.append({allePrive ? geteld(eigen.size(), u"Weer delen"_s, u" werken weer delen"_s)
                              : geteld(eigen.size(), u"Privé maken"_s, u" werken privé maken"_s),
                    true,
                    priveHulp,
                    true,
                    false,
                    {},
                    [zwak, eigen, allePrive] {
                        if (zwak)
                            Rijmenu(*zwak).wisselPrive(eigen, allePrive);
                    }});
        uit.append({u"Verwijderen…"_s, true, {}, false, true, {}, [zwak, sleutels] {
                        if (!zwak)
                            return;
                        // The question takes its works from the model's selection, not from this
                        // entry, and the menu may have been opened on rows outside that selection.
                        // So the menu's keys must become the selection first.
                        zwak->zetSelectie(sleutels);
                        Selectiebalk(*zwak).vraagVerwijderen();
                    }});
    }
    return uit;
}

void Rijmenu::openRij(const QSet<QString>& sleutels) const {
    if (sleutels.size() != 1)
        return;
    // Looks the key up in the store's data instead of going through the table's order. A key that
    // no longer matches a work opens nothing.
    const std::optional<Kastwerk> werk =
        Bibliotheekgegevens::kastwerkMetSleutel(m_model.administratie(), *sleutels.cbegin());
    if (!werk)
        return;
    if (werk->isGeleend())
        m_model.zetBekijken(*werk);
    else
        m_model.zetBewerken(werk->werk);
}

std::optional<Rijmenu::Item> Rijmenu::bekijkMenu(const Kastwerk& werk) const {
    return bestandenMenu(werk, false);
}

std::optional<Rijmenu::Item> Rijmenu::deelMenu(const Kastwerk& werk) const {
    return bestandenMenu(werk, true);
}

// Viewing and sharing have the same structure; `delen` picks the labels and which model setter
// receives the choice.
std::optional<Rijmenu::Item> Rijmenu::bestandenMenu(const Kastwerk& werk, bool delen) const {
    const QList<Werk::Bestand>& bestanden = werk.werk.bestanden;
    if (bestanden.isEmpty())
        return std::nullopt;
    QPointer<Bibliotheekmodel> zwak(&m_model);
    // Called with a file, this returns the action for that file. The action owns copies of the
    // work, the file and the owner's id, since the `werk` reference may not last until the click.
    // For an own work the owner's id is empty, which is how Partituurkeuze tells own from
    // borrowed.
    const auto kies = [zwak, delen, w = werk.werk, eigenaar = werk.eigenaarId](const Werk::Bestand& bestand) {
        return [zwak, delen, w, eigenaar, bestand] {
            if (!zwak)
                return;
            Partituurkeuze keuze{w, bestand, eigenaar};
            if (delen)
                zwak->zetDelen(std::move(keuze));
            else
                zwak->zetKijken(std::move(keuze));
        };
    };
    if (bestanden.size() == 1) {
        const Werk::Bestand& bestand = bestanden.constFirst();
        return Item{
            delen ? bestand.deeltekst() : bestand.bekijktekst(), true, {}, false, false, {}, kies(bestand)};
    }
    // With several files the parent entry has no action of its own; each file's entry in the
    // submenu carries one.
    Item menu{
        delen ? Werk::deeltekst(bestanden) : Werk::bekijktekst(bestanden), true, {}, false, false, {}, {}};
    for (const Werk::Bestand& bestand : bestanden)
        menu.submenu.append({bestand.naam + u" \u2014 "_s + Werk::Bestand::naamVan(bestand.soort),
                             true,
                             {},
                             false,
                             false,
                             {},
                             kies(bestand)});
    return menu;
}

// Works that yield no hiding key are skipped. The selection is emptied afterwards, so it does not
// keep pointing at rows that were just hidden.
void Rijmenu::verbergGeleende(const QList<Kastwerk>& werken) const {
    QStringList sleutels;
    for (const Kastwerk& werk : werken)
        if (const std::optional<QString> sleutel = werk.verbergsleutel())
            sleutels.append(*sleutel);
    m_model.administratie().verbergGeleendeWerken(sleutels);
    m_model.zetSelectie({});
}

void Rijmenu::wisselPrive(const QList<Kastwerk>& werken, bool allePrive) const {
    QStringList ids;
    for (const Kastwerk& werk : werken)
        ids.append(werk.id());
    // `allePrive` describes the present state and the store gets the opposite: true sends false,
    // which shares the works again.
    m_model.administratie().zetPrive(!allePrive, ids);
}

void Rijmenu::neemOver(const QList<Kastwerk>& werken) const {
    // Without this test an empty list would still clear the selection and announce a take-over of
    // 0 works.
    if (werken.isEmpty())
        return;
    m_model.zetSelectie({});
    Administratie& administratie = m_model.administratie();
    administratie.toonKorteMelding(
        geteld(werken.size(), u"Wordt overgenomen…"_s, u" werken worden overgenomen…"_s), true);
    // The task is not awaited: it runs up to its first suspension and continues from the event
    // loop, so this method returns while works are still being taken over. The busy notice has to
    // come first, because the task ends by showing its own closing notice.
    Selectiebalk::voerOvernameUit(&administratie, werken);
}

bool Rijmenu::nogNietOvergenomen(const Administratie& administratie, const Kastwerk& werk) {
    return !Bibliotheekgegevens::eigenWerkVoor(administratie, werk).has_value();
}
