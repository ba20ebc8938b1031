#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Lessen/Les.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QMenu;

// One attachment of a programme, year plan or template: its symbol, name and kind with date, a
// spinner while it is fetched, the mark of the chosen row and its menu, with the goals linked to it
// underneath. A click runs `klik`; a right click shows the menu.
class Bijlagerij : public QWidget {
public:
    struct Inhoud {
        Les::Bijlage bijlage;
        bool eerste = false;
        // Tinted, marked "doelen kiezen →" and its goal codes coloured.
        bool gekozen = false;
        QString uitleg; // the row's tooltip
        QList<Onderwijsdoel> doelen = {};
        // How far the row reaches beyond the text column on either side.
        int rand = 0;
    };

    Bijlagerij(const Inhoud& inhoud, std::function<void()> klik, std::function<QMenu*(QWidget*)> menu,
               QWidget* ouder = nullptr);

    QWidget* wiel() const { return m_wiel; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;

private:
    bool m_eerste;
    bool m_gekozen;
    int m_rand;
    std::function<void()> m_klik;
    std::function<QMenu*(QWidget*)> m_menu;
    QWidget* m_wiel;
};
