#pragma once

#include "Tarsendo/Onderdelen/Voetbalk.h"

class Bibliotheekmodel;
class Bladknop;
class QLabel;
class QToolButton;

// The band under the library table while rows are selected, drawing `Selectiebalk`: the count and
// "Niets", then the take-over, repertoire, export, privacy and delete buttons that fit the selection.
class Selectiebalkbalk : public Voetbalk {
    Q_OBJECT

public:
    explicit Selectiebalkbalk(Bibliotheekmodel& model, QWidget* ouder = nullptr);

    QLabel* aantal() const { return m_aantal; }
    QToolButton* nietsknop() const { return m_niets; }
    Bladknop* overneemknop() const { return m_overnemen; }
    Bladknop* repertoireknop() const { return m_repertoire; }
    Bladknop* exportknop() const { return m_exporteren; }
    Bladknop* priveknop() const { return m_prive; }
    Bladknop* verwijderknop() const { return m_verwijderen; }

    void werkBij();

private:
    Bibliotheekmodel& m_model;
    QLabel* m_aantal;
    QToolButton* m_niets;
    Bladknop* m_overnemen;
    Bladknop* m_repertoire;
    Bladknop* m_exporteren;
    Bladknop* m_prive;
    Bladknop* m_verwijderen;
    bool m_allePrive = false;
};
