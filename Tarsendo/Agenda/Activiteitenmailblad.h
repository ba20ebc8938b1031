#pragma once

#include "Tarsendo/Agenda/ActiviteitenmailbladModel.h"
#include "Tarsendo/Lesmail/Gezinnenmailblad.h"

class Administratie;
class Academiefilter;
class Bladknop;
class Klok;
class QLabel;
class QVBoxLayout;

// "Activiteiten mailen": a sheet 600 wide that mails the ticked coming activities to the families,
// each family only what concerns their child, with a word on top.
class Activiteitenmailblad : public Gezinnenmailblad {
    Q_OBJECT

public:
    explicit Activiteitenmailblad(Administratie& administratie, QWidget* ouder = nullptr);
    Activiteitenmailblad(Administratie& administratie, const Klok& klok, Kalender kalender,
                         QWidget* ouder = nullptr);

    static constexpr int breedte = 600;
    static constexpr int vloer = 480;

    static inline const QString uitleg = QStringLiteral(
        "Elk gezin krijgt alleen wat hun kind aanbelangt: wat algemeen is of van hun academie, en een "
        "toonmoment, proef of pianorepetitie alleen als hun kind meedoet, met het eigen programma en "
        "repetitie-uur. Elk adres dat op de fiche bij “mailen” aanstaat, krijgt een eigen mail, met de "
        "afzender van de academie; wie het ouderportaal mag gebruiken, krijgt er de link bij.");
    static inline const QString vertrek = QStringLiteral(
        "Je mag dit blad sluiten terwijl de mails vertrekken; sluit de app zelf nog niet af. Bovenaan het "
        "venster verschijnt kort een bevestiging zodra alles verstuurd is.");

    ActiviteitenmailbladModel& model() const { return *m_model; }

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void werkBij() override;
    void begin() override;

    ActiviteitenmailbladModel* m_model;
    Academiefilter* m_filter;
    QVBoxLayout* m_rijen;
    QLabel* m_telregel;
    Bladknop* m_verstuur;
};
