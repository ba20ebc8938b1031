#include "Diensten/FirebaseAanmelding.h"
#include "Diensten/FirestoreToegangsboek.h"
#include "Diensten/Sessie.h"
#include "Kern/Instellingenvoorkeuren.h"
#include "Tarsendo/Browsersessie.h"
#include "Tarsendo/Hoofdvenster.h"
#include "Tarsendo/Poort.h"
#include "Tarsendo/Toegangspoort.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setDesktopFileName(u"palvaro"_s);

    Wolkapp::configureer();
    Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
    Poort poort(voorkeuren);
    auto aanmelding = std::make_shared<FirebaseAanmelding>();
    aanmelding->zetWebsessie(std::make_shared<Browsersessie>());
    Sessie sessie(aanmelding, std::make_shared<FirestoreToegangsboek>());

    // The gate restores the previous sign-in when it is first shown.
    Hoofdvenster venster;
    venster.setCentralWidget(new Toegangspoort(sessie, poort, voorkeuren));
    venster.show();
    return app.exec();
}
