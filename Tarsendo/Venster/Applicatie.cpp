#include "Tarsendo/Venster/Applicatie.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Venster/Interfacetaal.h"
#include "Tarsendo/Venster/Productgegevens.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Wolk/Documentopslag.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

bool Applicatie::richIn() {
#ifdef __GLIBC__
    // glibc's own default, fixed: left to itself it raises the threshold to every large block freed (up
    // to 32 MiB), after which the lists a load builds and drops come from the heaps of the threads
    // that decode, and the holes they leave there stay with the process (some 13 MB on a long history).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication::setApplicationName(u"Palvaro"_s);
    QApplication::setApplicationDisplayName(u"Palvaro"_s);
    QApplication::setApplicationVersion(Productgegevens::versie());
    // The installed menu entry's name, so the task bar groups the window under the menu's icon; the
    // same icon is compiled in for a program started from its build folder.
    QApplication::setDesktopFileName(u"be.palvaro.Palvaro"_s);
    QApplication::setWindowIcon(QIcon(u":/be.palvaro.Palvaro.svg"_s));
    const bool vertaald = Interfacetaal::zet();
    // One look on every desktop: the interface's own paper and ink over the Fusion style.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(Palet::applicatiepalet(Palet::donker()));
    Schermruimte::bewaak();
    return vertaald;
}

namespace {

// A load decodes its documents on the pool's threads, each allocating from an arena of its own; what
// it freed there stays with the process until asked for.
void geefTerug() {
    Documentopslag::laatCachesLos();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void volgGeladen(const std::shared_ptr<Administratie>& administratie) {
    if (!administratie)
        return;
    Administratie* a = administratie.get();
    // Once per store, however often it becomes the active one again.
    if (a->property("geefTerugNaLaden").toBool())
        return;
    a->setProperty("geefTerugNaLaden", true);
    QObject::connect(a, &Administratie::geladenGewijzigd, a, [a] {
        if (a->geladen())
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, a,
                             geefTerug, Qt::SingleShotConnection);
    });
}

} // namespace

void Applicatie::geefTerugNaLaden(Werkplek& werkplek) {
    volgGeladen(werkplek.actief());
    QObject::connect(&werkplek, &Werkplek::actiefGewijzigd, &werkplek,
                     [&werkplek] { volgGeladen(werkplek.actief()); });
}
