#pragma once

#include "Tarsendo/Instellingen/WachtwoordtoevoegingModel.h"

#include <QDialog>

class Draaiwiel;
class Melding;
class Merkknop;
class QLabel;
class QLineEdit;

// The sheet "Aanmelden met e-mailadres" of the account page: address, password and repeat, then the
// success text with "Sluiten". Escape closes it in every state; Return adds, or closes once done.
class Wachtwoordtoevoeging : public QDialog {
    Q_OBJECT
public:
    static constexpr int breedte = 440;

    Wachtwoordtoevoeging(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder = nullptr);
    // Window-modal over `venster`; it goes once closed.
    static Wachtwoordtoevoeging* open(QWidget* venster, Sessie& sessie, const Leerkracht& leerkracht);

    WachtwoordtoevoegingModel& model() { return m_model; }
    QLineEdit* adresveld() const { return m_adres; }
    QLineEdit* wachtwoordveld() const { return m_wachtwoord; }
    QLineEdit* herhaalveld() const { return m_herhaling; }
    QLabel* hint() const { return m_hint; }
    Melding* foutmelding() const { return m_fout; }
    Melding* succes() const { return m_succes; }
    Merkknop* toevoegknop() const { return m_toevoegen; }
    Merkknop* sluitknop() const { return m_sluiten; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toon();

    WachtwoordtoevoegingModel m_model;
    bool m_ingevuld = false;
    QWidget* m_invoer;
    QWidget* m_klaar;
    QLineEdit* m_adres;
    QLineEdit* m_wachtwoord;
    QLineEdit* m_herhaling;
    QLabel* m_hint;
    Melding* m_fout;
    Melding* m_succes;
    Merkknop* m_annuleer;
    Merkknop* m_toevoegen;
    Merkknop* m_sluiten;
    Draaiwiel* m_bezigaanduiding;
};
