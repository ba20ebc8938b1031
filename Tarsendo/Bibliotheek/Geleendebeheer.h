#pragma once

#include "Tarsendo/Bibliotheek/GeleendebeheerModel.h"

#include <QDialog>

class Bladknop;
class Blokkaart;
class Kaartkop;
class Pilsegmenten;
class QLabel;
class QVBoxLayout;

// The sheet "Dubbels en verborgen werken": borrowed works that duplicate an own work, to hide, and
// the hidden ones, to bring back. Names of colleagues are shown as plain text.
class Geleendebeheer : public QDialog {
    Q_OBJECT

public:
    explicit Geleendebeheer(Administratie& administratie, QWidget* ouder = nullptr);

    GeleendebeheerModel* model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRijen();

    GeleendebeheerModel* m_model;
    Pilsegmenten* m_kanten = nullptr;
    QLabel* m_kaarttitel = nullptr;
    QWidget* m_kopRechts = nullptr;
    QLabel* m_telling = nullptr;
    QVBoxLayout* m_rijen = nullptr;
    QLabel* m_leeg = nullptr;
    QLabel* m_melding = nullptr;
    Bladknop* m_actie = nullptr;
    QString m_rijsleutel;
};
