#pragma once

#include "Kern/Academies/Academie.h"

#include <QPointer>
#include <QWidget>

class Administratie;
class QAbstractButton;

// Ten coloured dots that set the colour an academy is known by; the chosen one carries a ring.
class Kleurkiezer : public QWidget {
    Q_OBJECT

public:
    Kleurkiezer(Administratie& administratie, const Academie& academie, QWidget* ouder = nullptr);

    // An own colour rings only the dot with exactly that text; without one, the dot of the colour the
    // application shows for the academy.
    static bool isGekozen(const Academie& academie, QStringView hex);
    // Stores the dot's text, also when it is already the chosen one.
    static void kies(Administratie& administratie, const Academie& academie, const QString& hex);

    QList<QAbstractButton*> stippen() const { return m_stippen; }

private:
    QPointer<Administratie> m_administratie;
    Academie m_academie;
    QList<QAbstractButton*> m_stippen;
};
