#pragma once

#include "Tarsendo/Bibliotheek/DelingenModel.h"

#include <QDialog>

class Balkknop;
class Draaiwiel;
class Pilknop;
class Pilsegmenten;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class Verwijderingsvraag;

// The sheet "Bibliotheek delen": on "Ik deel" a code to give a colleague, the codes nobody used yet
// and the colleagues reading along; on "Ik lees mee" the field for a received code and the libraries
// read along in. Names and addresses of colleagues are shown as plain text.
class Delingen : public QDialog {
    Q_OBJECT

public:
    explicit Delingen(Administratie& administratie, QWidget* ouder = nullptr);

    DelingenModel* model() const { return m_model; }
    QLineEdit* codeveld() const { return m_codeveld; }
    QLineEdit* mailveld() const { return m_mailveld; }
    // 520 wide; as high as the window leaves, between 400 and 680 (680 without a window).
    static QSize maat(std::optional<int> hoogte);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    QWidget* bouwIkDeel();
    QWidget* bouwIkLeesMee();
    void werkBij();
    void bouwRijen();
    QWidget* rij(const std::optional<QString>& naam, const QString& titel, const QString& ondertitel,
                 bool eerste, bool alsCode, QList<QWidget*> rechts);

    DelingenModel* m_model;
    bool m_gemeten = false;
    Pilsegmenten* m_kanten = nullptr;
    QWidget* m_ikDeel = nullptr;
    QWidget* m_ikLeesMee = nullptr;
    Pilknop* m_maak = nullptr;
    Draaiwiel* m_maakBezig = nullptr;
    QLabel* m_prive = nullptr;
    QWidget* m_vers = nullptr;
    QLabel* m_verseCode = nullptr;
    Pilknop* m_mail = nullptr;
    QWidget* m_mailrij = nullptr;
    QLineEdit* m_mailveld = nullptr;
    Balkknop* m_verstuur = nullptr;
    QLabel* m_versemelding = nullptr;
    QWidget* m_open = nullptr;
    QVBoxLayout* m_openRijen = nullptr;
    QWidget* m_lezers = nullptr;
    QVBoxLayout* m_lezersRijen = nullptr;
    QLineEdit* m_codeveld = nullptr;
    QLabel* m_leesmelding = nullptr;
    Draaiwiel* m_openBezig = nullptr;
    Balkknop* m_openKnop = nullptr;
    QWidget* m_gedeeld = nullptr;
    QVBoxLayout* m_gedeeldRijen = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    QString m_rijsleutel;
    bool m_foutGetoond = false;
};
