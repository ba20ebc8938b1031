#pragma once

#include "Tarsendo/Lesmail/Gezinnenmailblad.h"
#include "Tarsendo/Lesmail/RoostermailbladModel.h"

class Administratie;
class QComboBox;
class QVBoxLayout;
class Bladkop;

// "Lesrooster mailen": a sheet 640 wide that mails one academy's families the timetable of the school
// year, in bcc, with a word on top; or copies its text or addresses for the teacher's own mail program.
class Roostermailblad : public Gezinnenmailblad {
    Q_OBJECT

public:
    explicit Roostermailblad(Administratie& administratie, QWidget* ouder = nullptr);

    static constexpr int breedte = 640;
    static constexpr int vloer = 500;

    RoostermailbladModel& model() const { return *m_model; }

private:
    void werkBij() override;
    void begin() override;
    void bouwAcademies();
    void bouwNaar();
    void bouwDeur();

    RoostermailbladModel* m_model;
    Bladkop* m_kop;
    QWidget* m_academiesectie;
    QComboBox* m_academie;
    QWidget* m_geenAcademie;
    QWidget* m_inhoud;
    QVBoxLayout* m_naar;
    QVBoxLayout* m_deur;
};
