#pragma once

#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;

// One goal in the goals column: its tick (with a target) or status, code, text, the places it is
// treated elsewhere, and the link menu. A click anywhere on the row ticks it for the target.
class Doelrij : public QWidget {
    Q_OBJECT

public:
    Doelrij(DoelenkolomModel& model, const DoelenkolomModel::Rij& rij, QWidget* ouder = nullptr);

    const QString& doelId() const { return m_rij.doel.id; }
    QCheckBox* vinkje() const { return m_vinkje; }
    QLabel* tekstlabel() const { return m_tekst; }
    QLabel* plekregel() const { return m_plekregel; }
    QToolButton* koppelknop() const { return m_koppelknop; }

    // The link menu as it opens now; the caller owns it. Its entries do nothing themselves: the choice
    // is carried out by `kies` once the menu is closed, as the list with this row may then be redrawn.
    QMenu* maakKoppelmenu();
    void kies(const QAction* keuze);

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;

private:
    DoelenkolomModel& m_model;
    DoelenkolomModel::Rij m_rij;
    QCheckBox* m_vinkje = nullptr;
    QLabel* m_tekst = nullptr;
    QLabel* m_plekregel = nullptr;
    QToolButton* m_koppelknop = nullptr;
    QList<DoelenkolomModel::Menuregel> m_menuregels;
};
