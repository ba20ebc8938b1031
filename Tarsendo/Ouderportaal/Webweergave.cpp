#include "Tarsendo/Ouderportaal/Webweergave.h"

#include "Tarsendo/Onderdelen/Placeholder.h"

#ifdef PALVARO_WEBWEERGAVEMODULE
#include "Tarsendo/Webweergavemodule/Webweergavemodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QOpenGLContext>

#include <cstdio>

// Qt's hook for the context every other one shares; QtGui exports it, and QGuiApplication calls it at
// start when asked to with Qt::AA_ShareOpenGLContexts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
#endif

namespace Webweergave {

namespace {

Maker& huidige() {
    static Maker maker;
    return maker;
}

#ifdef PALVARO_WEBWEERGAVEMODULE

// Installed, the library lies in the program's own library folder beside its bin folder; in the build
// folder, where this build put it.
QString modulebestand() {
    const QString geinstalleerd = QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../" PALVARO_BIBMAP "/" PALVARO_WEBWEERGAVEMODULENAAM);
    if (QFile::exists(geinstalleerd))
        return geinstalleerd;
    return QStringLiteral(PALVARO_WEBWEERGAVEMODULE);
}

// The engine composes its pages in a GL context that shares with the windows' own, and crashes
// without one. Made at start (Qt::AA_ShareOpenGLContexts), that context mapped the GL driver (with
// software GL, LLVM) into every start; made here, only once a page is shown. It must be there before
// the engine's library loads, which looks for it, and lasts as long as the library.
void deelGrafischeContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        std::fprintf(stderr, "De webweergave kreeg geen OpenGL: ze tekent zonder.\n");
    qt_gl_set_global_share_context(context);
}

// The engine's maker, from its library, loaded on the first page and never unloaded; none when the
// library is missing or cannot be loaded (said on the console).
const Maker& uitModule() {
    static const Maker maker = []() -> Maker {
        const QString bestand = modulebestand();
        if (!QFile::exists(bestand))
            return {};
        deelGrafischeContext();
        QLibrary module(bestand);
        const auto maak =
            reinterpret_cast<decltype(&palvaroMaakPortaalpagina)>(module.resolve("palvaroMaakPortaalpagina"));
        if (!maak) {
            std::fprintf(stderr, "De webweergave laadt niet: %s\n", qPrintable(module.errorString()));
            return {};
        }
        return [maak](const QUrl& adres, const QUrl& oorsprong, QWidget* ouder) {
            return maak(adres, oorsprong, ouder);
        };
    }();
    return maker;
}

#else

const Maker& uitModule() {
    static const Maker geen;
    return geen;
}

#endif

} // namespace

void zetMaker(Maker maker) {
    huidige() = std::move(maker);
}

QWidget* maak(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder) {
    if (huidige())
        return huidige()(adres, oorsprong, ouder);
    if (const Maker& engine = uitModule())
        return engine(adres, oorsprong, ouder);
    return new Placeholder(zonderWebweergave, std::nullopt, ouder);
}

} // namespace Webweergave
