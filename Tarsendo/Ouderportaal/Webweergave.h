#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

// Where the preview sheet shows a web page. The browser engine lies in a library of its own
// (`Tarsendo/Webweergavemodule`) that the first page loads, so neither a start nor the module and its
// tests link it; a test installs a stand-in (`zetMaker`) instead. Without the library the page's
// place says that this program cannot show it.
namespace Webweergave {

// A view that loads `adres` once, keeps its navigation on `oorsprong` (scheme, host and port of the
// portal site) and opens other links in the system's browser.
using Maker = std::function<QWidget*(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder)>;

// Whether a navigation may stay in the view: same scheme, host and port as the portal site. Inline, so
// the engine's library applies the very rule without linking the module.
inline bool zelfdeOorsprong(const QUrl& adres, const QUrl& oorsprong) {
    return adres.isValid() && !adres.host().isEmpty() &&
           adres.scheme().compare(oorsprong.scheme(), Qt::CaseInsensitive) == 0 &&
           adres.host().compare(oorsprong.host(), Qt::CaseInsensitive) == 0 &&
           adres.port(adres.scheme() == u"http" ? 80 : 443) ==
               oorsprong.port(oorsprong.scheme() == u"http" ? 80 : 443);
}

// A maker in place of the engine's library (a test's stand-in); an empty one restores the library.
void zetMaker(Maker maker);
// The maker's view, else the engine's from its library, else a placeholder saying it is missing.
QWidget* maak(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder = nullptr);

inline const QString zonderWebweergave =
    QStringLiteral("Deze versie van Palvaro kan geen webpagina's tonen: de webweergave ontbreekt.");

} // namespace Webweergave
