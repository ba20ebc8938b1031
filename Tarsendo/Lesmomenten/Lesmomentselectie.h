#pragma once

#include "Tarsendo/Lesmomenten/Lesmomentbulkbewerking.h"
#include "Tarsendo/Lesmomenten/LesmomentselectieModel.h"
#include "Tarsendo/Onderdelen/Selectiepaneel.h"

#include <QPointer>

class HoofdSchermModel;
class Pilknop;
class QLabel;
class QVBoxLayout;
class Verwijderingsvraag;

// The detail column while several lesson moments are chosen (at most 640 wide, top-leading): the
// count, the hint and the last notice beside "Bewerken…" and "Verwijderen…", then a card with one row
// per listed moment that can take it out of the selection.
class Lesmomentselectie : public Selectiepaneel {
    Q_OBJECT

public:
    explicit Lesmomentselectie(HoofdSchermModel& hoofd, QWidget* ouder = nullptr);

    LesmomentselectieModel& model() const { return *m_model; }
    QLabel* titel() const { return m_titel; }
    Pilknop* bewerkknop() const { return m_bewerken; }
    Pilknop* verwijderknop() const { return m_verwijderen; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    Lesmomentbulkbewerking* bulkblad() const { return m_bulkblad; }

    void bewerk();
    void verwijder();

private:
    void toon();
    void toonRijen();

    LesmomentselectieModel* m_model;
    Verwijderingsvraag* m_vraag;
    QLabel* m_titel;
    Pilknop* m_bewerken;
    Pilknop* m_verwijderen;
    QVBoxLayout* m_kaartrijen;
    QList<LesmomentselectieModel::Rij> m_getoond;
    bool m_rijenGetoond = false;
    QPointer<Lesmomentbulkbewerking> m_bulkblad;
};
