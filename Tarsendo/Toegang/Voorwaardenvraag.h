#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QPointer>
#include <QWidget>

class Foutblok;
class Merkknop;
class QProgressBar;
class Sessie;

// The terms question after sign-in: the three legal pages, then accept or sign out.
class Voorwaardenvraag : public QWidget {
    Q_OBJECT
public:
    Voorwaardenvraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder = nullptr);

    Merkknop* akkoordknop() const { return m_akkoord; }
    Merkknop* afmeldknop() const { return m_afmelden; }
    Foutblok* foutblok() const { return m_fout; }
    bool bezig() const { return m_bezig; }

    void aanvaard();

private:
    void toon();

    QPointer<Sessie> m_sessie;
    bool m_bezig = false;
    QString m_foutmelding;
    Foutblok* m_fout;
    Merkknop* m_afmelden;
    Merkknop* m_akkoord;
    QProgressBar* m_bezigaanduiding;
};
