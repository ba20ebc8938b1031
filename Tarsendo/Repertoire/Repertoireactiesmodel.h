#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The menus that change one repertoire item or several at once: "Status", "Delen" and "Schooljaar".
// A choice is ticked only when every item agrees on it; every choice calls its store operation on all
// the items, also when it is ticked already.
class Repertoireactiesmodel {
public:
    // A check entry, or (without a name) a separator.
    struct Regel {
        QString naam;
        bool aan = false;
        std::function<void()> kies;

        bool scheiding() const { return naam.isEmpty(); }
    };
    struct Menu {
        QString titel;
        QList<Regel> regels;
    };

    // The items are looked up once, here.
    Repertoireactiesmodel(Administratie& administratie, QStringList ids);

    const QStringList& ids() const { return m_ids; }
    const QList<RepertoireItem>& items() const { return m_items; }

    // The own work all items share; none when they are of different works or there are none.
    std::optional<Werk> gedeeldWerk() const;
    // The latest of the items' and their enrolments' years (the store's year without any) and the
    // four before it.
    QList<Schooljaar> schooljaren() const;

    // "Status", "Delen" (only for one shared work with parts) and "Schooljaar".
    QList<Menu> menus() const;

private:
    Menu statusmenu() const;
    std::optional<Menu> delenmenu() const;
    Menu jaarmenu() const;

    QPointer<Administratie> m_administratie;
    QStringList m_ids;
    QList<RepertoireItem> m_items;
};
