#pragma once

#include "Tarsendo/Toonmomenten/SpeelmomentenbladModel.h"

#include <QDialog>
#include <QHash>

class Bladknop;
class Blokkaart;
class Datumveld;
class Kiesveld;
class Pilknop;
class QLabel;
class QVBoxLayout;
class Tijdvakkaart;
class Verwijderingsvraag;

// The sheet that divides a recital into play moments (600 wide, as high as the window leaves between
// 480 and 780): blocks made in one go while there are none, or one by one, with the participants
// placed in them. Return is "Bewaar", Escape "Annuleer".
class Speelmomentenblad : public QDialog {
    Q_OBJECT

public:
    Speelmomentenblad(Administratie& administratie, const Activiteit& toonmoment, QWidget* ouder = nullptr);

    // Opens the sheet window-modal over `ouder`; it deletes itself when it closes.
    static Speelmomentenblad* open(Administratie& administratie, const Activiteit& toonmoment,
                                   QWidget* ouder);

    SpeelmomentenbladModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    Blokkaart* blokmaker() const { return m_blokmaker; }
    Datumveld* van() const { return m_van; }
    Datumveld* tot() const { return m_tot; }
    Kiesveld* duur() const { return m_duur; }
    Pilknop* blokknop() const { return m_blokknop; }
    Pilknop* toevoegknop() const { return m_toevoegknop; }
    QLabel* hint() const { return m_hint; }
    QLabel* nietGeplaatst() const { return m_nietGeplaatst; }
    QList<Tijdvakkaart*> momentkaarten() const;
    QLabel* melding() const { return m_melding; }
    Pilknop* wisknop() const { return m_wis; }
    Bladknop* annuleerknop() const { return m_annuleer; }
    Bladknop* bewaarknop() const { return m_bewaar; }

private:
    QWidget* inhoud();
    void werkBij();
    void werkMomentenBij();
    void bewaar();

    SpeelmomentenbladModel* m_model;
    Verwijderingsvraag* m_vraag;
    Blokkaart* m_blokmaker = nullptr;
    Datumveld* m_van = nullptr;
    Datumveld* m_tot = nullptr;
    Kiesveld* m_duur = nullptr;
    Pilknop* m_blokknop = nullptr;
    Pilknop* m_toevoegknop = nullptr;
    QLabel* m_hint = nullptr;
    QVBoxLayout* m_momentenkolom = nullptr;
    QHash<QString, Tijdvakkaart*> m_kaarten;
    QLabel* m_nietGeplaatst = nullptr;
    QLabel* m_melding = nullptr;
    Pilknop* m_wis = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_bewaar = nullptr;
};
