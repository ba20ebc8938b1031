#pragma once

#include "Kern/Lessen/Roosterdeelnemer.h"
#include "Tarsendo/Lesmail/Gezinnenmailblad.h"
#include "Tarsendo/Lesmail/RoostermailbladModel.h"
#include "Tarsendo/Onderdelen/Keuzerij.h"

class Administratie;
class Bladkop;
class Keuzerijlijst;
class Mailvoorbeeldvak;
class Pilknop;
class QComboBox;
class QLabel;
class QVBoxLayout;

// "Lesrooster mailen": a sheet 640 wide that mails one academy's families the timetable of the school
// year, in bcc, with a word on top; or copies its text or addresses for the teacher's own mail program.
// The pupils of "Naar wie" are the rows of one list view, however many there are; a tick changes its
// own row and the texts about it.
class Roostermailblad : public Gezinnenmailblad {
    Q_OBJECT

public:
    explicit Roostermailblad(Administratie& administratie, QWidget* ouder = nullptr);

    static constexpr int breedte = 640;
    static constexpr int vloer = 500;
    // At most this high, the list of "Naar wie": then it scrolls.
    static constexpr int lijsthoogte = 360;

    RoostermailbladModel& model() const { return *m_model; }
    // The pupils of "Naar wie".
    Keuzerijlijst* naarlijst() const { return m_lijst; }

private:
    void werkBij() override;
    void begin() override;
    void bouwAcademies();
    void bouwNaar();
    void bouwDeurkaart(QVBoxLayout* kolom);
    void bouwDeur();

    RoostermailbladModel* m_model;
    Bladkop* m_kop;
    QWidget* m_academiesectie;
    QComboBox* m_academie;
    QWidget* m_geenAcademie;
    QWidget* m_inhoud;
    QLabel* m_geenLeerlingen;
    Keuzerijlijst* m_lijst;
    QLabel* m_telregel;
    // The pupils the rows were made of, and the rows.
    QList<Roosterdeelnemer> m_rijenVan;
    QList<Keuzerij> m_rijen;
    Mailvoorbeeldvak* m_voorbeeld;
    Pilknop* m_verstuur;
    Pilknop* m_kopieerTekst;
    Pilknop* m_kopieerAdressen;
    QLabel* m_vinkAan;
    QLabel* m_adresfout;
    QLabel* m_afzender;
};
