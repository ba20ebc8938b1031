#pragma once

#include "Tarsendo/Toonmomenten/RepetitiebladModel.h"
#include "Tarsendo/Toonmomenten/Repetitiekeuze.h"
#include "Tarsendo/Toonmomenten/Tijdvakblad.h"

class Datumveld;
class Kiesveld;
class Pilknop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Tijdvakkaart;
class Tijdvaklijst;

// The sheet that adds or changes a piano rehearsal: what it prepares, its day, place and academy, its
// hours with the pupils in them, a note. Return is "Voeg toe" or "Bewaar", Escape "Annuleer".
class Repetitieblad : public Tijdvakblad {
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
    Kiesveld* toonmoment() const { return m_toonmoment; }
    Datumveld* dag() const { return m_dag; }
    QLineEdit* plaats() const { return m_plaats; }
    Kiesveld* academie() const { return m_academie; }
    Pilknop* uurknop() const;
    QLabel* hint() const;
    QLabel* nietIngepland() const;
    QList<Tijdvakkaart*> uurkaarten() const;
    QPlainTextEdit* notitie() const { return m_notitie; }
    Pilknop* verwijderknop() const { return m_verwijder; }

private:
    QWidget* inhoud();
    void werkBij();
    void pasNotitiehoogteAan();

    RepetitiebladModel* m_model;
    Kiesveld* m_toonmoment = nullptr;
    Datumveld* m_dag = nullptr;
    QLineEdit* m_plaats = nullptr;
    Kiesveld* m_academie = nullptr;
    QWidget* m_waarlijn = nullptr;
    Tijdvaklijst* m_uren = nullptr;
    QPlainTextEdit* m_notitie = nullptr;
    Pilknop* m_verwijder = nullptr;
};
