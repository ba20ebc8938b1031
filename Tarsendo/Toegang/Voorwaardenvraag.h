#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Draaiwiel;
class Foutblok;
class Merkknop;
class QUrl;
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

    // Opens a legal page; without an opener the desktop's default browser. A page that cannot be
    // opened says so, with its address, in the error block.
    using Opener = std::function<bool(const QUrl&)>;
    void zetOpener(Opener opener);
    void openPagina(const QString& adres);
    static QString linkfout(const QString& adres);

    void aanvaard();

private:
    void toon();

    QPointer<Sessie> m_sessie;
    Opener m_opener;
    bool m_bezig = false;
    QString m_foutmelding;
    Foutblok* m_fout;
    Merkknop* m_afmelden;
    Merkknop* m_akkoord;
    Draaiwiel* m_bezigaanduiding;
};
