#include "Bewaren/Afsluitsignalen.h"
#include "Bewaren/Rustwachter.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Venster/Applicatie.h"
#include "Tarsendo/Venster/Eenkopie.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>

int main(int argc, char* argv[]) {
    // No GL context is shared from the start: the web view makes its own when it first shows a page
    // (Tarsendo/Ouderportaal/Webweergave.cpp).
    QApplication app(argc, argv);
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
