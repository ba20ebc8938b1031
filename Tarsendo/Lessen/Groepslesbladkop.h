#pragma once

#include "Tarsendo/Lessen/Lesbladkopbasis.h"

class Groepsavatar;
class Groepslesbladmodel;
class QLabel;

// The top strip of a group's lesson sheet: the group avatar and name, the way to the previous and
// next group lesson, the date line and the member line.
class Groepslesbladkop : public Lesbladkopbasis {
    Q_OBJECT

public:
    explicit Groepslesbladkop(Groepslesbladmodel& model, QWidget* ouder = nullptr);

    Groepsavatar* avatar() const { return m_avatar; }
    QLabel* titel() const { return m_titel; }
    QLabel* datumregel() const { return m_datum; }
    QLabel* ledenregel() const { return m_leden; }

private:
    void toon();

    Groepslesbladmodel& m_model;
    Groepsavatar* m_avatar;
    QLabel* m_titel;
    QLabel* m_datum;
    QLabel* m_leden;
};
