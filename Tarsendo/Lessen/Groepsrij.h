#pragma once

#include "Tarsendo/Lessen/Daglijstmodel.h"

#include <QWidget>

class Groepsavatar;
class QLabel;

// The one row of a group hour in the day list: the group avatar, the group's name, how many pupils
// it has and how many were absent, and the same lesson marks as a pupil row (no birthday).
class Groepsrij : public QWidget {
    Q_OBJECT

public:
    Groepsrij(const Daglijstmodel::Rij& rij, bool gekozen, QWidget* ouder = nullptr);

    const Daglijstmodel::Rij& rij() const { return m_rij; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);

    QLabel* naam() const { return m_naam; }
    QLabel* onderschrift() const { return m_onderschrift; }

private:
    Daglijstmodel::Rij m_rij;
    bool m_gekozen;
    Groepsavatar* m_avatar;
    QLabel* m_naam = nullptr;
    QLabel* m_onderschrift = nullptr;
};
