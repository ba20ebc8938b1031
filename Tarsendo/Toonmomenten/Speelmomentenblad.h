#pragma once

#include "Tarsendo/Toonmomenten/SpeelmomentenbladModel.h"
#include "Tarsendo/Toonmomenten/Tijdvakblad.h"

class Blokkaart;
class Datumveld;
class Kiesveld;
class Pilknop;
class QLabel;
class Tijdvakkaart;
class Tijdvaklijst;

// The sheet that divides a recital into play moments: blocks made in one go while there are none, or
// one by one, with the participants placed in them. Return is "Bewaar", Escape "Annuleer".
class Speelmomentenblad : public Tijdvakblad {
    Q_OBJECT

public:
    Speelmomentenblad(Administratie& administratie, const Activiteit& toonmoment, QWidget* ouder = nullptr);

    // Opens the sheet window-modal over `ouder`; it deletes itself when it closes.
    static Speelmomentenblad* open(Administratie& administratie, const Activiteit& toonmoment,
                                   QWidget* ouder);

    SpeelmomentenbladModel& model() const { return *m_model; }
    Blokkaart* blokmaker() const { return m_blokmaker; }
    Datumveld* van() const { return m_van; }
    Datumveld* tot() const { return m_tot; }
    Kiesveld* duur() const { return m_duur; }
    Pilknop* blokknop() const { return m_blokknop; }
    Pilknop* toevoegknop() const;
    QLabel* hint() const;
    QLabel* nietGeplaatst() const;
    QList<Tijdvakkaart*> momentkaarten() const;
    Pilknop* wisknop() const { return m_wis; }

private:
    QWidget* inhoud();
    void werkBij();

    SpeelmomentenbladModel* m_model;
    Blokkaart* m_blokmaker = nullptr;
    Datumveld* m_van = nullptr;
    Datumveld* m_tot = nullptr;
    Kiesveld* m_duur = nullptr;
    Pilknop* m_blokknop = nullptr;
    Tijdvaklijst* m_momenten = nullptr;
    Pilknop* m_wis = nullptr;
};
