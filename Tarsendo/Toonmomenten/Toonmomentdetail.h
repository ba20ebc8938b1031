#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Wekker.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Blokkaart;
class Ouderportaalkiezer;
class Pilknop;
class QFileDialog;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class Repetitieoverzicht;
class Speelmomentoverzicht;
class ToonmomentdetailModel;
class Zoekpil;

// The detail column of the recitals screen: head with its actions, who takes part, the play moments
// and the piano rehearsals of one recital, at most 820 wide at the left. While shown it offers its PDF
// to the window's "Afdrukken als PDF…".
class Toonmomentdetail : public QWidget {
    Q_OBJECT

public:
    // What the list does for the detail.
    struct Acties {
        std::function<void(const QString& deelnemerId)> open;
        std::function<void()> leerlingen;
        std::function<void()> wijzig;
        std::function<void(const std::optional<Activiteit>&)> repetitie;
        std::function<void()> verwijder;
        std::function<void(const QString& leerlingId)> bekijkAlsOuder; // empty: the preview sheet
    };
    Toonmomentdetail(Administratie& administratie, const Activiteit& toonmoment, Acties acties,
                     Wekker& wekker = Wekker::systeem(), QWidget* ouder = nullptr);
    ~Toonmomentdetail() override;

    ToonmomentdetailModel& model() const { return *m_model; }
    // "PDF…": make the PDF, ask where in the save dialog, save; a failure is said in an alert.
    void drukAf();

    Pilknop* kopieerknop() const { return m_kopieer; }
    Pilknop* speelmomentenknop() const { return m_speelmomentenknop; }
    Zoekpil* zoekpil() const { return m_zoek; }
    QLabel* leegtekst() const { return m_leeg; }
    QLabel* titel() const { return m_titel; }
    Ouderportaalkiezer* ouderportaalkiezer() const { return m_ouderportaal; }
    QWidget* deelnemerslijst() const { return m_rijen; }

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* bouwKop();
    Blokkaart* bouwDeelnemers();
    Blokkaart* bouwSpeelmomenten();
    Blokkaart* bouwRepetities();
    void toon();
    void toonDeelnemers();
    void toonMelding();
    void publiceer(bool aan);

    Administratie& m_administratie;
    Acties m_acties;
    ToonmomentdetailModel* m_model;
    QPointer<QFileDialog> m_bewaarpaneel;
    QLabel* m_symbool = nullptr;
    QLabel* m_titel = nullptr;
    QLabel* m_ondertitel = nullptr;
    QVBoxLayout* m_gegevens = nullptr;
    Pilknop* m_kopieer = nullptr;
    Ouderportaalkiezer* m_ouderportaal = nullptr;
    QLabel* m_aantal = nullptr;
    Zoekpil* m_zoek = nullptr;
    QLabel* m_leeg = nullptr;
    QWidget* m_rijen = nullptr;
    Pilknop* m_speelmomentenknop = nullptr;
    QVBoxLayout* m_speelmomenten = nullptr;
    QPointer<QWidget> m_speelmomentinhoud;
    std::optional<Activiteit> m_speelmomentenVan;
    QLabel* m_repetitieleeg = nullptr;
    Repetitieoverzicht* m_repetities = nullptr;
    QGridLayout* m_kop = nullptr;
    QWidget* m_knoppen = nullptr;
    QList<Pilknop*> m_kopknoppen;
    QList<Pilknop*> m_kaartknoppen; // the buttons in the sections' title lines
    bool m_smal = false;
    bool m_gepubliceerd = false;
};
