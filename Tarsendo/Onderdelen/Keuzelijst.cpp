/*
 * Builds a styled menu in which marked entries act while the menu stays open. The mark is a
 * property on the action itself, set by houdOpen and read by houdtOpen. Mouse release and key
 * press both try kiesZonderSluiten first; only when that returns false does the event go on to
 * QMenu, which triggers and closes as usual.
 */
#include "Tarsendo/Onderdelen/Keuzelijst.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {
constexpr const char* blijftOpen = "palvaroBlijftOpen";
}

Keuzelijst::Keuzelijst(QWidget* ouder, int minimumBreedte) : QMenu(ouder) {
    setMinimumWidth(minimumBreedte);
    setFont(Letters::body());
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowFlag(Qt::NoDropShadowWindowHint);
    const auto naam = [](const QColor& k) { return k.name(QColor::HexArgb); };
    // The colours are written as #AARRGGBB, so a translucent palette colour keeps its alpha. %2
    // serves both the border and the separator, so five arguments fill six places.
    setStyleSheet(uR"(QMenu { background: %1; border: 1px solid %2; border-radius: 10px; padding: 6px; }
QMenu::item { padding: 5px 10px; border-radius: 5px; color: %3; margin: 1px 0px; }
QMenu::item:selected { background: %4; color: white; }
QMenu::item:disabled, QMenu::item:disabled:selected { background: transparent; color: %5; }
QMenu::icon { padding-left: 8px; }
QMenu::separator { height: 1px; background: %2; margin: 4px 6px; })"_s.arg(
        naam(Palet::kaartvlak()), naam(Palet::randlijn()), naam(Palet::primair()),
        naam(Palet::systeemaccent()), naam(Palet::tertiair())));
}

void Keuzelijst::openOnder(QWidget* onder) {
    popup(onder->mapToGlobal(QPoint(0, onder->height() + 4)));
}

void Keuzelijst::houdOpen(QAction* actie) {
    actie->setProperty(blijftOpen, true);
}

bool Keuzelijst::houdtOpen(const QAction* actie) {
    return actie && actie->property(blijftOpen).toBool();
}

bool Keuzelijst::kiesZonderSluiten(QAction* actie) {
    // houdtOpen comes first because it also rejects null, which actionAt and activeAction give
    // when no entry is there. Disabled entries, separators and submenu entries are left to QMenu.
    if (!houdtOpen(actie) || !actie->isEnabled() || actie->isSeparator() || actie->menu())
        return false;
    actie->trigger();
    return true;
}

void Keuzelijst::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // A handled release must not reach QMenu as well: it would trigger the entry a second time and
    // close the list.
    if (gebeurtenis->button() == Qt::LeftButton &&
        kiesZonderSluiten(actionAt(gebeurtenis->position().toPoint())))
        return;
    QMenu::mouseReleaseEvent(gebeurtenis);
}

void Keuzelijst::keyPressEvent(QKeyEvent* gebeurtenis) {
    const int toets = gebeurtenis->key();
    if ((toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Space) &&
        kiesZonderSluiten(activeAction()))
        return;
    QMenu::keyPressEvent(gebeurtenis);
}
