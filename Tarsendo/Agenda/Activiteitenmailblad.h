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
