#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QPointer>
#include <QWidget>

class Draaiwiel;
class Foutblok;
class Merkknop;
class QLineEdit;
class Sessie;

// The name question after sign-in: the teacher's full name, or sign out.
class Naamvraag : public QWidget {
    Q_OBJECT
public:
    Naamvraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder = nullptr);

    QLineEdit* naamveld() const { return m_naam; }
    Merkknop* hoofdknop() const { return m_verder; }
    Foutblok* foutblok() const { return m_fout; }

    void bewaar();

protected:
    // The field takes the record's name when the question first comes on screen.
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    QString schoneNaam() const;
    void toon();

    QPointer<Sessie> m_sessie;
    Leerkracht m_leerkracht;
    bool m_getoond = false;
    bool m_bezig = false;
    QString m_foutmelding;
    QLineEdit* m_naam;
    Foutblok* m_fout;
    Merkknop* m_afmelden;
    Merkknop* m_verder;
    Draaiwiel* m_bezigaanduiding;
};
