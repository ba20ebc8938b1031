#pragma once

class QMenu;
class Repertoireactiesmodel;
struct Deelkeuze;

// Puts the repertoire's menu content into a menu: the three submenus of the actions on items, and the
// share entries of a work's files.
struct Repertoireacties {
    // "Status", "Delen" and "Schooljaar" as submenus of check entries.
    static void vul(QMenu& menu, const Repertoireactiesmodel& model);
    // A separator and one entry, or a separator and a submenu; nothing for a work without files.
    static void vulDeelkeuze(QMenu& menu, const Deelkeuze& keuze);
};
