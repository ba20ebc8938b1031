#pragma once

#include "Tarsendo/Toegang/Aanmeldformulier.h"

#include <QWidget>

class Foutblok;
class Melding;
class Merkknop;
class QCheckBox;
class QLineEdit;
class QPushButton;
class Verbinding;
class Voorkeuren;

// The sign-in screen: e-mail address and password (signing in or a new account), the password mail,
// and with a cloud account the outside providers.
class Aanmeldscherm : public QWidget {
    Q_OBJECT
public:
    Aanmeldscherm(Sessie& sessie, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);
    Aanmeldscherm(Sessie& sessie, Voorkeuren& voorkeuren, Verbinding& verbinding, bool merken,
                  QWidget* ouder = nullptr);

    Aanmeldformulier& formulier() { return m_formulier; }
    // A teacher came in: the typed address and password go, and the form starts over.
    void wisInvoer();

    QLineEdit* emailveld() const { return m_email; }
    QLineEdit* wachtwoordveld() const { return m_wachtwoord; }
    Merkknop* hoofdknop() const { return m_hoofdknop; }
    QPushButton* wisselknop() const { return m_wissel; }
    QPushButton* vergetenknop() const { return m_vergeten; }
    QWidget* merkknoppen() const { return m_merken; }
    Foutblok* foutblok() const { return m_formfout; }
    Foutblok* merkfout() const { return m_merkfout; }
    Melding* offlinemelding() const { return m_offline; }
    Melding* bevestiging() const { return m_bericht; }
    QCheckBox* codevinkje() const { return m_codeNaAanmelden; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    void toon();
    void schud();

    Aanmeldformulier m_formulier;
    Verbinding& m_verbinding;
    bool m_merkenTonen;
    QWidget* m_velden;
    QLineEdit* m_email;
    QLineEdit* m_wachtwoord;
    Melding* m_offline;
    QWidget* m_merken;
    QWidget* m_scheiding;
    Foutblok* m_merkfout;
    Foutblok* m_formfout;
    Melding* m_bericht;
    Merkknop* m_hoofdknop;
    QPushButton* m_wissel;
    QPushButton* m_vergeten;
    QCheckBox* m_codeNaAanmelden;
};
