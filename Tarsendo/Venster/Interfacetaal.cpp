/*
 * Makes Belgian Dutch the default locale, then loads and installs Qt's own catalogue for it.
 */
#include "Tarsendo/Venster/Interfacetaal.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace Interfacetaal {

bool zet() {
    const QLocale nederlands(QLocale::Dutch, QLocale::Belgium);
    QLocale::setDefault(nederlands);
    // The application is the parent because installTranslator takes no ownership, and the
    // translator must outlive this call.
    auto* vertaler = new QTranslator(QCoreApplication::instance());
    // "qtbase_nl_BE", then "qtbase_nl".
    if (!vertaler->load(nederlands, u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaler;
        return false;
    }
    return QCoreApplication::installTranslator(vertaler);
}

} // namespace Interfacetaal
