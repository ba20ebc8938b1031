#pragma once

#include "Tarsendo/Agenda/Activiteitenweergave.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"

// The capsule that switches between the list, the week and the month; the highlight glides to the
// chosen segment. Pressing a segment reports its presentation, also when it was chosen already.
class Activiteitenpil : public Pilsegmenten {
    Q_OBJECT

public:
    explicit Activiteitenpil(Activiteitenweergave keuze, QWidget* ouder = nullptr);

    Activiteitenweergave keuze() const;
    void zetKeuze(Activiteitenweergave keuze);

signals:
    void gekozen(Activiteitenweergave keuze);
};
