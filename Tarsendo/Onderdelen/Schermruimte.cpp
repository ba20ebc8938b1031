#include "Tarsendo/Onderdelen/Schermruimte.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Schermruimte {

QRect binnen(const QRect& kader, const QMargins& rand, const QRect& ruimte) {
    const QRect vlak = ruimte.marginsRemoved(rand);
    const int breedte = std::clamp(kader.width(), 0, std::max(vlak.width(), 0));
    const int hoogte = std::clamp(kader.height(), 0, std::max(vlak.height(), 0));
    const int x = std::clamp(kader.x(), vlak.x(), std::max(vlak.x(), vlak.x() + vlak.width() - breedte));
    const int y = std::clamp(kader.y(), vlak.y(), std::max(vlak.y(), vlak.y() + vlak.height() - hoogte));
    return {x, y, breedte, hoogte};
}

QRect ruimte(const QWidget* venster) {
    const QWidget* ouder = venster->parentWidget() ? venster->parentWidget()->window() : nullptr;
    QScreen* scherm = ouder ? ouder->screen() : venster->screen();
    if (!scherm)
        scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->availableGeometry() : QRect();
}

namespace {

QMargins kaderVan(const QWidget* venster) {
    const QRect kader = venster->frameGeometry();
    const QRect binnen = venster->geometry();
    return {binnen.left() - kader.left(), binnen.top() - kader.top(), kader.right() - binnen.right(),
            kader.bottom() - binnen.bottom()};
}

// A window's frame before the window manager drew it is unknown: the one of its parent window is the
// best guess, the title bar being as tall.
QMargins kaderrand(const QWidget* venster) {
    const QMargins eigen = kaderVan(venster);
    if (!eigen.isNull() || !venster->parentWidget())
        return eigen;
    return kaderVan(venster->parentWidget()->window());
}

bool hoortBinnen(const QWidget* venster) {
    if (venster->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    if (venster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    // Menus, balloons and tooltips place themselves beside what they belong to.
    switch (venster->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

class Wacht : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override {
        const QEvent::Type soort = gebeurtenis->type();
        if (soort != QEvent::Show && soort != QEvent::Resize && soort != QEvent::Move)
            return false;
        // The teacher's own moving and resizing come from the window system.
        if (m_bezig || !ding->isWidgetType() || gebeurtenis->spontaneous())
            return false;
        auto* venster = static_cast<QWidget*>(ding);
        if (!venster->isWindow() || !hoortBinnen(venster))
            return false;
        if (soort != QEvent::Show && !venster->isVisible())
            return false;
        m_bezig = true;
        // A window not yet placed is placed after this: a dialog over its parent in its own show event,
        // any other by the window manager.
        pasIn(venster, soort != QEvent::Show || venster->testAttribute(Qt::WA_Moved));
        m_bezig = false;
        return false;
    }

private:
    bool m_bezig = false;
};

} // namespace

void pasIn(QWidget* venster, bool verplaats) {
    if (!hoortBinnen(venster))
        return;
    const QRect vak = ruimte(venster);
    if (vak.isEmpty())
        return;
    const QRect nu = venster->geometry();
    const QRect doel = binnen(nu, kaderrand(venster), vak);
    if (doel == nu || (!verplaats && doel.size() == nu.size()))
        return;
    // A size held larger than the screen gives way; the body of a sheet scrolls.
    if (venster->minimumWidth() > doel.width())
        venster->setMinimumWidth(doel.width());
    if (venster->minimumHeight() > doel.height())
        venster->setMinimumHeight(doel.height());
    if (verplaats)
        venster->setGeometry(doel);
    else
        venster->resize(doel.size());
}

void bewaak() {
    static QPointer<Wacht> wacht;
    if (wacht || !qApp)
        return;
    wacht = new Wacht(qApp);
    qApp->installEventFilter(wacht);
}

} // namespace Schermruimte
