#pragma once

#include "Tarsendo/Lessen/DagRij.h"

// The one row of a group hour in the day list: the group avatar, the group's name, how many pupils
// it has and how many were absent, and the same lesson marks as a pupil row (no birthday).
class Groepsrij : public DagRij {
    Q_OBJECT

public:
    Groepsrij(const Daglijstmodel::Rij& rij, bool gekozen, const Kalender& kalender,
              QWidget* ouder = nullptr);

protected:
    void avatarGekozen(bool gekozen) override;
};
