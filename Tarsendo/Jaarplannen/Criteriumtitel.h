#pragma once

#include "Kern/Jaarplannen/Criterium.h"

#include <QWidget>

class QLabel;

// The title line of an assessment criterion above the goals it groups: "7." and the italic text.
class Criteriumtitel : public QWidget {
    Q_OBJECT

public:
    explicit Criteriumtitel(const Criterium& criterium, QWidget* ouder = nullptr);

    // "Criterium 7 uit het leerplan".
    static QString hulptekst(qint64 nummer);

    QLabel* nummerlabel() const { return m_nummer; }
    QLabel* tekstlabel() const { return m_tekst; }

private:
    QLabel* m_nummer;
    QLabel* m_tekst;
};
