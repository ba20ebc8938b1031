#pragma once

#include "Tarsendo/Lesmomenten/NieuweLosseLesModel.h"

#include <QDialog>

class Bladknop;
class Keuzerijlijst;
class Kiesveld;
class Optioneeldatumveld;
class QLabel;
class QLineEdit;
class Zoekpil;

// The sheet "Eenmalige les" (460 wide): a lesson on one date with the pupils ticked for it, the rows
// of one list view however many pupils the academy has. Return is "Maak aan", Escape "Annuleer".
class NieuweLosseLes : public QDialog {
    Q_OBJECT

public:
    NieuweLosseLes(Administratie& administratie, QDateTime beginDatum, NieuweLosseLesModel::Klaar klaar,
                   QWidget* ouder = nullptr);

    NieuweLosseLesModel& model() const { return *m_model; }
    Kiesveld* academie() const { return m_academie; }
    Kiesveld* vestiging() const { return m_vestiging; }
    Optioneeldatumveld* datum() const { return m_datum; }
    Optioneeldatumveld* begin() const { return m_begin; }
    Optioneeldatumveld* einde() const { return m_einde; }
    QLineEdit* lokaal() const { return m_lokaal; }
    Zoekpil* zoekpil() const { return m_zoek; }
    QLabel* aantal() const { return m_aantal; }
    QLabel* vrijeDag() const { return m_vrijeDag; }
    QLabel* botsing() const { return m_botsing; }
    // The enrolments on offer, each ticked while chosen.
    Keuzerijlijst* lijst() const { return m_lijst; }
    Bladknop* maakknop() const { return m_maak; }
    Bladknop* annuleerknop() const { return m_annuleer; }

private:
    QWidget* lesblok();
    QWidget* leerlingenblok();
    void werkBij();
    void toonKandidaten();
    void maak();

    NieuweLosseLesModel* m_model;
    Kiesveld* m_academie = nullptr;
    Kiesveld* m_vestiging = nullptr;
    Optioneeldatumveld* m_datum = nullptr;
    Optioneeldatumveld* m_begin = nullptr;
    Optioneeldatumveld* m_einde = nullptr;
    QLineEdit* m_lokaal = nullptr;
    QWidget* m_vrijeDagrij = nullptr;
    QLabel* m_vrijeDag = nullptr;
    QLabel* m_aantal = nullptr;
    Zoekpil* m_zoek = nullptr;
    Keuzerijlijst* m_lijst = nullptr;
    QLabel* m_leeg = nullptr;
    QWidget* m_botsingrij = nullptr;
    QLabel* m_botsing = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_maak = nullptr;
};
