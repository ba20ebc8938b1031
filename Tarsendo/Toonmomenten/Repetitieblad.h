#pragma once

#include "Tarsendo/Toonmomenten/RepetitiebladModel.h"
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"

#include <QDialog>
#include <QHash>

class Bladknop;
class Bladkop;
class Datumveld;
class Kiesveld;
class Pilknop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class Tijdvakkaart;
class Verwijderingsvraag;

// The sheet that adds or changes a piano rehearsal (600 wide, as high as the window leaves between 480
// and 780): what it prepares, its day, place and academy, its hours with the pupils in them, a note.
// Return is "Voeg toe" or "Bewaar", Escape "Annuleer".
class Repetitieblad : public QDialog {
    Q_OBJECT

public:
    Repetitieblad(Administratie& administratie, std::optional<Activiteit> bestaande,
                  std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                  QWidget* ouder = nullptr);

    // Opens the sheet window-modal over `ouder`; it deletes itself when it closes.
    static Repetitieblad* open(Administratie& administratie, std::optional<Activiteit> bestaande,
                               std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                               QWidget* ouder);
    static Repetitieblad* open(Administratie& administratie, const Repetitiekeuze& keuze, QWidget* ouder);

    RepetitiebladModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    Bladkop* kop() const { return m_kop; }
    Kiesveld* toonmoment() const { return m_toonmoment; }
    Datumveld* dag() const { return m_dag; }
    QLineEdit* plaats() const { return m_plaats; }
    Kiesveld* academie() const { return m_academie; }
    Pilknop* uurknop() const { return m_uurknop; }
    QLabel* hint() const { return m_hint; }
    QLabel* nietIngepland() const { return m_nietIngepland; }
    QList<Tijdvakkaart*> uurkaarten() const;
    QPlainTextEdit* notitie() const { return m_notitie; }
    QLabel* melding() const { return m_melding; }
    Pilknop* verwijderknop() const { return m_verwijder; }
    Bladknop* annuleerknop() const { return m_annuleer; }
    Bladknop* bewaarknop() const { return m_bewaar; }

private:
    QWidget* inhoud();
    void werkBij();
    void werkUrenBij();
    void pasNotitiehoogteAan();
    void bewaar();

    RepetitiebladModel* m_model;
    Verwijderingsvraag* m_vraag;
    Bladkop* m_kop = nullptr;
    Kiesveld* m_toonmoment = nullptr;
    Datumveld* m_dag = nullptr;
    QLineEdit* m_plaats = nullptr;
    Kiesveld* m_academie = nullptr;
    QWidget* m_waarlijn = nullptr;
    Pilknop* m_uurknop = nullptr;
    QLabel* m_hint = nullptr;
    QVBoxLayout* m_urenkolom = nullptr;
    QHash<QString, Tijdvakkaart*> m_kaarten;
    QLabel* m_nietIngepland = nullptr;
    QPlainTextEdit* m_notitie = nullptr;
    QLabel* m_melding = nullptr;
    Pilknop* m_verwijder = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_bewaar = nullptr;
};
