/*
 * Joins a caller's sentence and a fixed clause with one space, but only when a store is given and
 * its `linkreden()` tests true.
 */
#include "Tarsendo/Onderdelen/Portaalzin.h"

#include "Kern/Administratie/Administratie.h"

using namespace Qt::StringLiterals;

namespace Portaalzin {

QString waar(const QString& zin, const Administratie* administratie) {
    if (!administratie || !administratie->linkreden())
        return zin;
    return zin + u' ' + nietOnline;
}

} // namespace Portaalzin
