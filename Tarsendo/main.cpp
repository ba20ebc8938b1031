#include "Diensten/Bestandswachtrij.h"
#include "Diensten/FirebaseAanmelding.h"
#include "Diensten/FirestoreToegangsboek.h"
#include "Diensten/Postvak.h"
#include "Diensten/Sessie.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Instellingenvoorkeuren.h"
#include "Tarsendo/Hoofdvenster.h"
#include "Tarsendo/Toegangspoort.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setDesktopFileName(u"palvaro"_s);

    Wolkapp& wolk = Wolkapp::configureer();
    // The outbox, the file queue and the refusal register follow the signed-in account themselves.
    Postvak::gedeeld().volgAanmelding();
    Bestandswachtrij::gedeeld().begin();
    Weigeringen::gedeeld().luister(wolk.aanmelding());
    Instellingenvoorkeuren voorkeuren(Instellingenvoorkeuren::standaardbestand());
    Sessie sessie(std::make_shared<FirebaseAanmelding>(), std::make_shared<FirestoreToegangsboek>());

    Hoofdvenster venster;
    venster.setCentralWidget(new Toegangspoort(sessie, voorkeuren));
    venster.show();
    sessie.herstel();
    return app.exec();
}
