#pragma once

#include "Kern/Lessen/Verplaatsverzoek.h"
#include "Tarsendo/Lessen/VerplaatsbladModel.h"

#include <QDialog>

class Administratie;
class Bladknop;
class QLabel;
class Verplaatsvelden;
class Verwittigvak;

// "Les verplaatsen": a window-modal sheet 480 wide that moves one lesson to a new day and hour.
class Verplaatsblad : public QDialog {
    Q_OBJECT

public:
    Verplaatsblad(Administratie& administratie, const Verplaatsverzoek& verzoek, QWidget* ouder = nullptr);

    VerplaatsbladModel& model() const { return *m_model; }
    Bladknop* verplaatsknop() const { return m_verplaats; }
    QWidget* botsingrij() const { return m_botsingrij; }
    // Why the times cannot be taken; shown only then.
    QLabel* weigering() const { return m_weigering; }

private:
    void werkBij();

    VerplaatsbladModel* m_model;
    QLabel* m_omschrijving;
    Verplaatsvelden* m_naar;
    Verwittigvak* m_verwittig;
    QWidget* m_weigeringrij;
    QLabel* m_weigering;
    QWidget* m_botsingrij;
    QLabel* m_botsing;
    Bladknop* m_verplaats;
};
