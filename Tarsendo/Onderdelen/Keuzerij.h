#pragma once

#include "Tarsendo/Onderdelen/Keuze.h"

#include <QWidget>

class Formregel;
class Menuknop;

// A labelled form row whose value is chosen from a pop-up menu of choices.
class Keuzerij : public QWidget {
    Q_OBJECT

public:
    Keuzerij(const QString& label, QVariant selectie, QList<Keuze> keuzes, bool fout = false,
             bool eerste = false, QWidget* ouder = nullptr);

    const QVariant& selectie() const { return m_selectie; }
    void zetSelectie(const QVariant& selectie);
    Menuknop* knop() const { return m_knop; }
    Formregel* regel() const { return m_regel; }

signals:
    void selectieGekozen(const QVariant& selectie);

private:
    void toon();

    QVariant m_selectie;
    QList<Keuze> m_keuzes;
    Formregel* m_regel;
    Menuknop* m_knop;
};
