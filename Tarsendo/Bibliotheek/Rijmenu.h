#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Bibliotheekmodel;

// The menu of library rows, for a right click on one or several rows and for a row's "…" button:
// opening the work, its files, the star, the repertoire, and what fits the borrowed and the own
// works among them. Its entries only set the screen's state or call the store.
class Rijmenu {
public:
    struct Item {
        QString titel;
        bool aan = true;
        QString hulp;
        bool scheidingErvoor = false;
        bool destructief = false;
        QList<Item> submenu; // a submenu when not empty; `actie` is then unused
        std::function<void()> actie;
    };

    static inline const QString verbergHulp = QStringLiteral(
        "Uit je kast, maar niet bij je collega. Terughalen kan bij Meer \u203A Dubbels/Verborgen…");
    static inline const QString priveHulp = QStringLiteral(
        "Wie je bibliotheek meeleest, ziet een privé werk niet. Wie het al overnam, houdt de eigen kopie.");

    explicit Rijmenu(Bibliotheekmodel& model) : m_model(model) {}

    // The entries for the rows (by `Kastwerk::sleutel`), in the table's order; none for no rows.
    QList<Item> items(const QSet<QString>& sleutels) const;
    // A double click: one found work opens, an own one in the editor, a borrowed one on its card.
    void openRij(const QSet<QString>& sleutels) const;
    // Nothing for a work without files; one file's entry, or a submenu of all of them.
    std::optional<Item> bekijkMenu(const Kastwerk& werk) const;
    std::optional<Item> deelMenu(const Kastwerk& werk) const;

    void verbergGeleende(const QList<Kastwerk>& werken) const;
    // An all-private set becomes shared again; any other becomes private.
    void wisselPrive(const QList<Kastwerk>& werken, bool allePrive) const;
    // Empties the selection, shows the busy notice and takes the works over in the background.
    void neemOver(const QList<Kastwerk>& werken) const;
    // Whether the teacher has no own work yet that stands for the borrowed one.
    static bool nogNietOvergenomen(const Administratie& administratie, const Kastwerk& werk);

private:
    std::optional<Item> bestandenMenu(const Kastwerk& werk, bool delen) const;

    Bibliotheekmodel& m_model;
};
