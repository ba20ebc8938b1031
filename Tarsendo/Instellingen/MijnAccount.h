#pragma once

#include "Tarsendo/Instellingen/MijnAccountModel.h"

#include <QPointer>
#include <QWidget>

class Administratie;
class QCheckBox;
class QLineEdit;
class QLabel;
class QVBoxLayout;
class Verbinding;

// Draws the page "Mijn account": six cards with their anchors, the parts that follow the session drawn
// anew at each change, and the three sheets opened over the page.
class MijnAccount : public QWidget {
    Q_OBJECT
public:
    // With a store, the hints card ends in the line that brings the step plan back.
    MijnAccount(Sessie* sessie, Voorkeuren& voorkeuren, Verbinding& verbinding, Wekker& wekker,
                Administratie* administratie = nullptr, QWidget* ouder = nullptr);

    MijnAccountModel& model() { return m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    QCheckBox* vinkje(Omgeving omgeving) const;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;

private:
    void bouw();
    void toon();
    QWidget* aanmeldinhoud();
    QWidget* codeinhoud();
    QWidget* uitleginhoud();
    void openBlad(MijnAccountModel::Blad blad);

    MijnAccountModel m_model;
    Verbinding& m_verbinding;
    Voorkeuren& m_voorkeuren;
    QPointer<Administratie> m_administratie;
    QVBoxLayout* m_laag;
    QPointer<QWidget> m_pagina;
    QLineEdit* m_naam = nullptr;
    QLabel* m_naammelding = nullptr;
    QLabel* m_email = nullptr;
    QVBoxLayout* m_aanmelden = nullptr;
    QVBoxLayout* m_code = nullptr;
    QVBoxLayout* m_uitleg = nullptr;
    QPointer<QWidget> m_aanmeldinhoud;
    QPointer<QWidget> m_codeinhoud;
    QPointer<QWidget> m_uitleginhoud;
    QPointer<QCheckBox> m_tablet;
    QPointer<QCheckBox> m_computer;
    bool m_metAccount = false;
};
