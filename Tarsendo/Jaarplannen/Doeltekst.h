#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QWidget>

class QLabel;

// A goal whole: its code beside its full text, 340 wide, as high as the wrapped text needs.
class Doeltekst : public QWidget {
    Q_OBJECT

public:
    static constexpr int breedte = 340;

    explicit Doeltekst(const Onderwijsdoel& doel, QWidget* ouder = nullptr);

    QLabel* codelabel() const { return m_code; }
    QLabel* tekstlabel() const { return m_tekst; }

private:
    QLabel* m_code;
    QLabel* m_tekst;
};
