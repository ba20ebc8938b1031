/*
 * Builds the three menus as plain data from the items found at construction. Each entry's tick is
 * worked out from those items when `menus` is called, and its callback passes the ids on to the
 * store. The items are not looked up again after a change, so fresh ticks need a new model.
 */
#include "Tarsendo/Repertoire/Repertoireactiesmodel.h"

#include "Kern/Administratie/Administratie.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

Repertoireactiesmodel::Repertoireactiesmodel(Administratie& administratie, QStringList ids)
    : m_administratie(&administratie), m_ids(std::move(ids)) {
    // The items follow the store's order, not that of `ids`. An id without an item is missing from
    // `m_items` but stays in `m_ids`, and so still goes to the store.
    const QSet<QString> gezocht(m_ids.cbegin(), m_ids.cend());
    for (const RepertoireItem& item : administratie.repertoire())
        if (gezocht.contains(item.id))
            m_items.append(item);
}

std::optional<Werk> Repertoireactiesmodel::gedeeldWerk() const {
    if (!m_administratie || m_items.isEmpty())
        return std::nullopt;
    const QString werkId = m_items.first().werkId;
    if (std::any_of(m_items.cbegin(), m_items.cend(),
                    [&](const RepertoireItem& i) { return i.werkId != werkId; }))
        return std::nullopt;
    return m_administratie->werkMetId(werkId);
}

QList<Schooljaar> Repertoireactiesmodel::schooljaren() const {
    std::optional<Schooljaar> laatste;
    // Keeps the later of two years.
    const auto neem = [&](const Schooljaar& jaar) {
        if (!laatste || *laatste < jaar)
            laatste = jaar;
    };
    for (const RepertoireItem& item : m_items) {
        neem(item.schooljaar);
        if (m_administratie)
            if (const std::optional<Inschrijving> inschrijving =
                    m_administratie->inschrijvingMetId(item.inschrijvingId))
                neem(inschrijving->schooljaar);
    }
    const Schooljaar m =
        laatste ? *laatste : (m_administratie ? m_administratie->schooljaar() : Schooljaar{});
    QList<Schooljaar> jaren;
    // An item of 2023 whose enrolment is of 2024 gives 2024, 2023, 2022, 2021 and 2020.
    for (qint64 i = 0; i < 5; ++i)
        jaren.append(Schooljaar{m.startJaar - i});
    return jaren;
}

QList<Repertoireactiesmodel::Menu> Repertoireactiesmodel::menus() const {
    QList<Menu> lijst{statusmenu()};
    if (std::optional<Menu> delen = delenmenu())
        lijst.append(std::move(*delen));
    lijst.append(jaarmenu());
    return lijst;
}

Repertoireactiesmodel::Menu Repertoireactiesmodel::statusmenu() const {
    const auto alle = [this](const std::function<bool(const RepertoireItem&)>& eis) {
        // `all_of` is true for an empty list, so without this test all entries would be ticked
        // when there are no items.
        return !m_items.isEmpty() && std::all_of(m_items.cbegin(), m_items.cend(), eis);
    };
    // The callbacks hold a guarded pointer and a copy of the ids rather than `this`, so they still
    // work once the model is gone and do nothing once the store is.
    QPointer<Administratie> a = m_administratie;
    const QStringList ids = m_ids;
    Menu menu{u"Status"_s, {}};
    for (const auto& [naam, status] : {std::pair{u"In studie"_s, RepertoireStatus::inStudie},
                                       std::pair{u"Afgewerkt"_s, RepertoireStatus::afgewerkt}}) {
        // An item for which `deelsAf` holds keeps both entries unticked, whatever its status.
        const bool aan =
            alle([status](const RepertoireItem& i) { return i.status == status && !i.deelsAf(); });
        menu.regels.append({naam, aan, [a, ids, status] {
                                if (a)
                                    a->zetRepertoirestatus(status, ids);
                            }});
    }
    const std::optional<Werk> werk = gedeeldWerk();
    // A shared work implies at least one item, so `first` has something to return. The entries
    // follow the first item's parts; a part that only another item has gets none.
    if (!werk || m_items.first().delen.isEmpty())
        return menu;
    menu.regels.append(Regel{});
    for (const QString& deel : m_items.first().gesorteerdeDelen(werk)) {
        // The tick also sets the direction of the choice. When two of three items have the part
        // finished, `aan` is false and choosing it finishes the part for all three; chosen again
        // from a new menu, it undoes all three.
        const bool aan = alle([&](const RepertoireItem& i) { return i.afgewerkteDelen.contains(deel); });
        menu.regels.append({deel + u" afgewerkt"_s, aan, [a, ids, deel, aan] {
                                if (a)
                                    a->zetDeelAfgewerkt(deel, !aan, ids);
                            }});
    }
    return menu;
}

std::optional<Repertoireactiesmodel::Menu> Repertoireactiesmodel::delenmenu() const {
    const std::optional<Werk> werk = gedeeldWerk();
    if (!werk || werk->opsomming.isEmpty())
        return std::nullopt;
    QPointer<Administratie> a = m_administratie;
    const QStringList ids = m_ids;
    // An item without listed parts stands for the whole work, which is why the entry below sets an
    // empty list.
    const bool heel =
        !m_items.isEmpty() && std::all_of(m_items.cbegin(), m_items.cend(),
                                          [](const RepertoireItem& i) { return i.delen.isEmpty(); });
    Menu menu{u"Delen"_s, {}};
    menu.regels.append({u"Heel het werk"_s, heel, [a, ids] {
                            if (a)
                                a->zetDelen({}, ids);
                        }});
    menu.regels.append(Regel{});
    for (const QString& deel : werk->opsomming) {
        // An item on the whole work lists no parts, so it leaves each part here unticked.
        const bool aan = !m_items.isEmpty() &&
                         std::all_of(m_items.cbegin(), m_items.cend(),
                                     [&](const RepertoireItem& i) { return i.delen.contains(deel); });
        menu.regels.append({werk->deelMetGraad(deel), aan, [a, ids, deel, aan] {
                                if (a)
                                    a->kiesDeel(deel, !aan, ids);
                            }});
    }
    return menu;
}

Repertoireactiesmodel::Menu Repertoireactiesmodel::jaarmenu() const {
    QPointer<Administratie> a = m_administratie;
    const QStringList ids = m_ids;
    Menu menu{u"Schooljaar"_s, {}};
    for (const Schooljaar& jaar : schooljaren()) {
        // Items of different years leave all years unticked.
        const bool aan =
            !m_items.isEmpty() && std::all_of(m_items.cbegin(), m_items.cend(),
                                              [&](const RepertoireItem& i) { return i.schooljaar == jaar; });
        menu.regels.append({jaar.label(), aan, [a, ids, jaar] {
                                if (a)
                                    a->zetRepertoireschooljaar(jaar, ids);
                            }});
    }
    return menu;
}
