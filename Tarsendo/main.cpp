#include "Kern/Basis/Instellingenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Venster/TarsendoApp.h"

#include <QApplication>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setDesktopFileName(u"palvaro"_s);
    // One look on every desktop: the interface's own paper and ink over the Fusion style.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(Palet::applicatiepalet(Palet::donker()));

    Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
    TarsendoApp palvaro(voorkeuren);
    // The gate restores the previous sign-in when it is first shown.
    palvaro.openHoofdvenster(std::nullopt);
    return app.exec();
}
