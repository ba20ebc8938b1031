#pragma once

#include "Tarsendo/Onderdelen/Blokkaart.h"

class Kaartkop;

// A titled section of a form on a card: the card header, then its rows stacked without room
// between them.
class Deel : public Blokkaart {
    Q_OBJECT

public:
    Deel(const QString& titel, const QString& symbool, QWidget* ouder = nullptr);

    Kaartkop* kop() const { return m_kop; }
    void voegToe(QWidget* regel);
    QVBoxLayout* regels() const { return m_regels; }

private:
    Kaartkop* m_kop;
    QVBoxLayout* m_regels;
};
