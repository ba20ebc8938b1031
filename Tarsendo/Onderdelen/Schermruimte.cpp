#include "Tarsendo/Onderdelen/Schermruimte.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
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

QRect midden(const QSize& maat, const QMargins& rand, const QRect& over, const QRect& ruimte) {
    QRect kader(QPoint(0, 0), maat.grownBy(rand));
    kader.moveCenter(over.center());
    return binnen(kader.marginsRemoved(rand), rand, ruimte);
}

QRect bijAnker(const QRect& gewenst, const QRect& anker, const QRect& ruimte) {
    if (ruimte.isEmpty())
        return gewenst;
    QRect plek = gewenst;
    const int onder = ruimte.bottom() - anker.bottom();
    const int boven = anker.top() - ruimte.top();
    if (plek.top() > anker.bottom() && plek.bottom() > ruimte.bottom() && boven > onder)
        plek.moveBottom(anker.top() - (plek.top() - anker.bottom()));
    else if (plek.bottom() < anker.top() && plek.top() < ruimte.top() && onder > boven)
        plek.moveTop(anker.bottom() + (anker.top() - plek.bottom()));
    const int rechts = ruimte.right() - anker.right();
    const int links = anker.left() - ruimte.left();
    if (plek.left() > anker.right() && plek.right() > ruimte.right() && links > rechts)
        plek.moveRight(anker.left() - (plek.left() - anker.right()));
    else if (plek.right() < anker.left() && plek.left() < ruimte.left() && rechts > links)
        plek.moveLeft(anker.right() + (anker.left() - plek.right()));
    return binnen(plek, {}, ruimte);
}

void plaatsBij(QWidget* venster, const QRect& gewenst, const QRect& anker) {
    QScreen* scherm = QGuiApplication::screenAt(anker.center());
    if (!scherm)
        scherm = venster->screen();
    const QRect doel = bijAnker(gewenst, anker, scherm ? scherm->availableGeometry() : QRect());
    if (doel.size() != venster->size())
        venster->resize(doel.size());
    venster->move(doel.topLeft());
}

void plaatsBij(QWidget* venster, const QRect& gewenst, const QWidget* anker) {
    plaatsBij(venster, gewenst, globaal(anker));
}

QRect globaal(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QWidget* vraagsteller(const QWidget* venster) {
    if (venster->parentWidget())
        return venster->parentWidget()->window();
    QWidget* actief = QApplication::activeWindow();
    if (!actief || actief == venster || !actief->isVisible())
        return nullptr;
    return actief;
}

QRect ruimte(const QWidget* venster) {
    const QWidget* ouder = vraagsteller(venster);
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

// A window's frame before the window manager drew it is unknown: the one of the window that asked for
// it is the best guess, the title bar being as tall.
QMargins kaderrand(const QWidget* venster) {
    const QMargins eigen = kaderVan(venster);
    const QWidget* ouder = vraagsteller(venster);
    if (!eigen.isNull() || !ouder)
        return eigen;
    return kaderVan(ouder);
}

// Where this watch last centred a window (its frame's corner) and over which window: while it stands
// there, a size the program gives it keeps it centred over that window.
constexpr const char* gecentreerd = "schermruimteGecentreerd";
constexpr const char* gecentreerdOver = "schermruimteGecentreerdOver";

// Centres a window over the window that asked for it when it first showed, on that window's screen;
// false when nobody asked (the window manager places it) or that window is gone.
bool centreer(QWidget* venster) {
    QVariant vrager = venster->property(gecentreerdOver);
    if (!vrager.isValid()) {
        vrager = QVariant::fromValue(QPointer<QWidget>(vraagsteller(venster)));
        venster->setProperty(gecentreerdOver, vrager);
    }
    const QWidget* over = vrager.value<QPointer<QWidget>>();
    const QRect vak = over ? over->screen()->availableGeometry() : QRect();
    if (!over || vak.isEmpty())
        return false;
    const QMargins rand = kaderrand(venster);
    const QRect doel = midden(venster->size(), rand, over->frameGeometry(), vak);
    if (venster->minimumWidth() > doel.width())
        venster->setMinimumWidth(doel.width());
    if (venster->minimumHeight() > doel.height())
        venster->setMinimumHeight(doel.height());
    venster->setGeometry(doel);
    venster->setProperty(gecentreerd, venster->pos());
    return true;
}

bool staatGecentreerd(const QWidget* venster) {
    const QVariant plek = venster->property(gecentreerd);
    return plek.isValid() && plek.toPoint() == venster->pos();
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
        if (m_bezig || !ding->isWidgetType())
            return false;
        auto* venster = static_cast<QWidget*>(ding);
        // The teacher's own moving and resizing come from the window system: hers from then on.
        if (gebeurtenis->spontaneous()) {
            if (soort == QEvent::Move && venster->isWindow())
                venster->setProperty(gecentreerd, QVariant());
            return false;
        }
        if (!venster->isWindow() || !hoortBinnen(venster))
            return false;
        if (soort != QEvent::Show && !venster->isVisible())
            return false;
        m_bezig = true;
        if (soort == QEvent::Show && !venster->testAttribute(Qt::WA_Moved)) {
            // Not placed by the program: over the window that asked for it (which also keeps a
            // dialog's own placing, a guess of its frame, from running after this).
            venster->setProperty(gecentreerdOver, QVariant());
            if (!centreer(venster))
                pasIn(venster, false);
        } else if (soort == QEvent::Resize && staatGecentreerd(venster)) {
            // Sized again by the program (a sheet fixing its height in its own show event).
            if (!centreer(venster))
                pasIn(venster, true);
        } else {
            if (soort == QEvent::Move && !staatGecentreerd(venster))
                venster->setProperty(gecentreerd, QVariant());
            pasIn(venster, true);
        }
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
