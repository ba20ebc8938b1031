/*
 * Builds the portal view on the heap; `ouder`, when given, owns and deletes it.
 */
#include "Tarsendo/Webweergavemodule/Webweergavemodule.h"

#include "Tarsendo/Webweergavemodule/Portaalpagina.h"

extern "C" QWidget* palvaroMaakPortaalpagina(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder) {
    return new Portaalpagina(adres, oorsprong, ouder);
}
