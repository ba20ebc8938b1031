/*
 * Declares the sign-in screen, which holds its form by value and its widgets by plain pointers,
 * owned through Qt's parent chain.
 */
#pragma once

#include "Tarsendo/Aanmeldformulier.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Voorkeuren;

// The sign-in screen: e-mail address and password, a new local account, and the password mail.
class Aanmeldscherm : public QWidget {
    Q_OBJECT
public:
    Aanmeldscherm(Sessie& sessie, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    // The form itself and not a copy: a change made through this reference is a change to what the
    // screen sends.
    Aanmeldformulier& formulier() { return m_formulier; }
    QLineEdit* emailveld() const { return m_email; }
    QLineEdit* wachtwoordveld() const { return m_wachtwoord; }
    QPushButton* hoofdknop() const { return m_hoofdknop; }
    QPushButton* wisselknop() const { return m_wissel; }
    QPushButton* vergetenknop() const { return m_vergeten; }
    QLabel* foutlabel() const { return m_fout; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void toon();
    void schud();

    Aanmeldformulier m_formulier;
    // Wraps both input fields, so that one animation can move them together.
    QWidget* m_velden;
    QLineEdit* m_email;
    QLineEdit* m_wachtwoord;
    QLabel* m_fout;
    QLabel* m_bericht;
    QPushButton* m_hoofdknop;
    QPushButton* m_wissel;
    QPushButton* m_vergeten;
    QCheckBox* m_codeNaAanmelden;
};
