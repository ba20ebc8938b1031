#include "Tarsendo/Venster/Applicatie.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Venster/Interfacetaal.h"

#include <QApplication>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

bool Applicatie::richIn() {
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setDesktopFileName(u"palvaro"_s);
    const bool vertaald = Interfacetaal::zet();
    // One look on every desktop: the interface's own paper and ink over the Fusion style.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(Palet::applicatiepalet(Palet::donker()));
    return vertaald;
}
