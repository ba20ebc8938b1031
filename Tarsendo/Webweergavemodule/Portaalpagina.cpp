/*
 * Shows one address in a web view whose page judges navigation against `oorsprong`, while a
 * one-shot timer cuts off a load that takes too long. The page is installed before `load`, so the
 * first address passes the same test.
 */
#include "Tarsendo/Webweergavemodule/Portaalpagina.h"

#include "Tarsendo/Ouderportaal/Webweergave.h"

#include <QDesktopServices>
#include <QWebEnginePage>

namespace {

class Portaalblad : public QWebEnginePage {
public:
    Portaalblad(QUrl oorsprong, QObject* ouder) : QWebEnginePage(ouder), m_oorsprong(std::move(oorsprong)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType soort, bool hoofdvenster) override {
        if (Webweergave::zelfdeOorsprong(url, m_oorsprong) || url.scheme() == u"about" ||
            url.scheme() == u"data" || url.scheme() == u"blob")
            return true;
        // A link the family's page offers elsewhere opens outside the app; nothing else leaves.
        if (soort == NavigationTypeLinkClicked && hoofdvenster &&
            (url.scheme() == u"https" || url.scheme() == u"http" || url.scheme() == u"mailto"))
            QDesktopServices::openUrl(url);
        // Refused in this view even when the link was handed to the system; redirects and frame
        // navigation to other sites end here without opening anything.
        return false;
    }

private:
    QUrl m_oorsprong;
};

} // namespace

Portaalpagina::Portaalpagina(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder)
    : QWebEngineView(ouder) {
    setPage(new Portaalblad(oorsprong, this));
    m_tijdslimiet.setSingleShot(true);
    m_tijdslimiet.setInterval(60'000);
    QObject::connect(&m_tijdslimiet, &QTimer::timeout, this, [this] { stop(); });
    // A failed load also reports that it finished, and so stops the timer too.
    QObject::connect(this, &QWebEngineView::loadFinished, &m_tijdslimiet, &QTimer::stop);
    m_tijdslimiet.start();
    load(adres);
}
