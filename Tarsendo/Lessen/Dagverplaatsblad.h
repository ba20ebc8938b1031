#pragma once

#include "Kern/Lessen/Lesmoment.h"
#include "Tarsendo/Lessen/DagverplaatsbladModel.h"
#include "Tarsendo/Lessen/Rolblad.h"

#include <QDateTime>

class Administratie;
class Bladknop;
class Datumveld;
class Momentlijst;
class Optioneeldatumveld;
class QCheckBox;
class QLabel;
class Verplaatsvelden;
class Verwittigvak;

// "Lessen verplaatsen": a window-modal sheet 560 wide that moves the ticked lessons of one day to
// another day and hour together. The middle scrolls.
class Dagverplaatsblad : public Rolblad {
    Q_OBJECT

public:
    Dagverplaatsblad(Administratie& administratie, const QDateTime& dag, QWidget* ouder = nullptr);

    DagverplaatsbladModel& model() const { return *m_model; }
    Bladknop* verplaatsknop() const { return m_verplaats; }
    QWidget* probleemrij() const { return m_probleemrij; }
    QLabel* probleem() const { return m_probleem; }
    Optioneeldatumveld* naarveld() const;
    // The tick of one lesson moment, while it is listed.
    QCheckBox* vinkje(const Lesmoment& moment) const;

private:
    void planBijwerken();
    void werkBij();
    void bouwLessen();

    DagverplaatsbladModel* m_model;
    Datumveld* m_van;
    QLabel* m_aantal;
    QLabel* m_leeg;
    Momentlijst* m_lijst;
    Verplaatsvelden* m_naar;
    Verwittigvak* m_verwittig;
    QWidget* m_probleemrij;
    QLabel* m_probleem;
    Bladknop* m_verplaats;
    bool m_gepland = false;
};
