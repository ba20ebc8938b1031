#pragma once

#include "Tarsendo/Lesmail/RoostermailbladModel.h"

#include <QDialog>

#include <optional>

class Administratie;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class Bladkop;

// "Lesrooster mailen": a sheet 640 wide that mails one academy's families the timetable of the school
// year, in bcc, with a word on top; or copies its text or addresses for the teacher's own mail program.
class Roostermailblad : public QDialog {
    Q_OBJECT

public:
    explicit Roostermailblad(Administratie& administratie, QWidget* ouder = nullptr);

    // The ceiling of the sheet's height: the room a window leaves, 680 without one, held to 360–760.
    static int dak(std::optional<int> beschikbaar);
    static constexpr int breedte = 640;
    static constexpr int vloer = 500;

    RoostermailbladModel& model() const { return *m_model; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void planBijwerken();
    void werkBij();
    void bouwAcademies();
    void bouwNaar();
    void bouwDeur();

    RoostermailbladModel* m_model;
    Bladkop* m_kop;
    QWidget* m_academiesectie;
    QComboBox* m_academie;
    QWidget* m_geenAcademie;
    QWidget* m_inhoud;
    QPlainTextEdit* m_bericht;
    QVBoxLayout* m_naar;
    QVBoxLayout* m_deur;
    bool m_gepland = false;
};
