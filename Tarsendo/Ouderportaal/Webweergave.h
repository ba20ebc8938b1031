#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

// Where the preview sheet shows a web page. The browser engine is the application's alone: the
// program installs its maker at start-up (`zetMaker`), so the module, its models and their tests
// never link it. Without a maker the page's place says that this program cannot show it.
namespace Webweergave {

// A view that loads `adres` once, keeps its navigation on `oorsprong` (scheme, host and port of the
// portal site) and opens other links in the system's browser.
using Maker = std::function<QWidget*(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder)>;

// Whether a navigation may stay in the view: same scheme, host and port as the portal site.
bool zelfdeOorsprong(const QUrl& adres, const QUrl& oorsprong);

void zetMaker(Maker maker);
bool heeftMaker();
QWidget* maak(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder = nullptr);

inline const QString zonderWebweergave =
    QStringLiteral("Deze versie van Palvaro kan geen webpagina's tonen: de webweergave ontbreekt.");

} // namespace Webweergave
