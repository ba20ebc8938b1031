#include "Bewaren/Afsluitsignalen.h"
#include "Bewaren/Rustwachter.h"
#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Venster/Eenkopie.h"
#include "Tarsendo/Venster/Interfacetaal.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>
#include <QSessionManager>
#include <QStyleFactory>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setDesktopFileName(u"palvaro"_s);
    if (!Interfacetaal::zet())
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

    // One look on every desktop: the interface's own paper and ink over the Fusion style.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(Palet::applicatiepalet(Palet::donker()));

    // A shutdown or log-out ends the program as its own quit does, and the session manager's request to
    // keep the data writes what was typed in the last second.
    Afsluitsignalen afsluiting;
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { Rustwachter::bewaarAlles(); });

    int uitkomstcode = 0;
    {
        Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
        TarsendoApp palvaro(voorkeuren);
        // The gate restores the previous sign-in when it is first shown.
        palvaro.openHoofdvenster(std::nullopt);
        QObject::connect(&kopie, &Eenkopie::verzoek, &palvaro, [&palvaro] { palvaro.brengNaarVoren(); });
        uitkomstcode = app.exec();
    }
    // The database files close before the lock lets a next start in.
    delete Wolkapp::standaard();
    return uitkomstcode;
}
