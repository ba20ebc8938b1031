/*
 * Ties a select-all action to a widget and finds the one that applies to the focus.
 */
#include "Tarsendo/Onderdelen/Allesselectie.h"

#include <QWidget>

Allesselectie::Allesselectie(QWidget* eigenaar, std::function<void()> actie) : QAction(eigenaar) {
    setShortcut(QKeySequence::SelectAll);
    setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(this, &QAction::triggered, this, [actie = std::move(actie)] { actie(); });
    eigenaar->addAction(this);
}

Allesselectie* Allesselectie::van(const QWidget* focus) {
    // The innermost enabled action wins; a disabled one is passed over. The window itself is still
    // searched before the walk ends.
    for (const QWidget* w = focus; w; w = w->isWindow() ? nullptr : w->parentWidget())
        for (QAction* a : w->actions())
            if (auto* eigen = qobject_cast<Allesselectie*>(a); eigen && eigen->isEnabled())
                return eigen;
    return nullptr;
}
