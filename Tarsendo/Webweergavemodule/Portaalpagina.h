#pragma once

#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

// The browser engine behind the preview sheet, in the web view's own library: loads its address once,
// stops after 60 seconds without a finished load, keeps navigation on the portal site and opens any
// other link in the system's browser.
class Portaalpagina : public QWebEngineView {
public:
    Portaalpagina(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder = nullptr);

private:
    QTimer m_tijdslimiet;
};
