#include "Bewaren/Afsluitsignalen.h"
#include "Bewaren/Rustwachter.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Ouderportaal/Webweergave.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/Eenkopie.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>

#ifdef PALVARO_WEBWEERGAVE
#include "Tarsendo/Programma/Portaalpagina.h"
#endif
#include <QSessionManager>

#include <cstdio>

int main(int argc, char* argv[]) {
#ifdef PALVARO_WEBWEERGAVE
    // The browser engine shares its graphics context with the windows; it must be said first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication app(argc, argv);
#ifdef PALVARO_WEBWEERGAVE
    Webweergave::zetMaker([](const QUrl& adres, const QUrl& oorsprong, QWidget* ouder) -> QWidget* {
        return new Portaalpagina(adres, oorsprong, ouder);
    });
#endif
    if (!Applicatie::richIn())
        std::fprintf(stderr,
                     "De Nederlandse vertalingen van Qt ontbreken: zijn vensters blijven in het Engels.\n");

    // Before any store opens: a later start hands its request to the running copy and stops.
    Eenkopie kopie;
    const Eenkopie::Uitkomst uitkomst = kopie.begin(QCoreApplication::arguments().mid(1));
    if (uitkomst == Eenkopie::Uitkomst::overgedragen)
        return 0;
    if (uitkomst != Eenkopie::Uitkomst::eerste) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(Eenkopie::melding(uitkomst)));
        return 1;
    }

    // A shutdown or log-out ends the program as its own quit does, and the session manager's request to
    // keep the data writes what was typed in the last second.
    Afsluitsignalen afsluiting;
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { Rustwachter::bewaarAlles(); });

    int uitkomstcode = 0;
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        Applicatie::geefTerugNaLaden(palvaro.werkplek());
        // The gate restores the previous sign-in when it is first shown.
        palvaro.openHoofdvenster(std::nullopt);
        QObject::connect(&kopie, &Eenkopie::verzoek, &palvaro, [&palvaro] { palvaro.brengNaarVoren(); });
        uitkomstcode = app.exec();
    }
    // The database files close before the lock lets a next start in.
    delete Wolkapp::standaard();
    return uitkomstcode;
}
