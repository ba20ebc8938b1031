#include "Tarsendo/Hoofdvenster.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setDesktopFileName(u"palvaro"_s);

    Hoofdvenster venster;
    venster.show();
    return app.exec();
}
