#include "Tarsendo/Onderdelen/Voetbalk.h"

#include <QAbstractButton>
#include <QLabel>

Voetbalk::Voetbalk(QWidget* ouder) : QWidget(ouder) {}

bool Voetbalk::laatVrij(const QRect& vak) const {
    for (const QWidget* deel : findChildren<QWidget*>()) {
        // A panel that opens from a button is a window of its own.
        if (deel->window() != window() || !deel->isVisibleTo(this))
            continue;
        if (!qobject_cast<const QAbstractButton*>(deel) && !qobject_cast<const QLabel*>(deel))
            continue;
        if (QRect(deel->mapTo(this, QPoint()), deel->size()).intersects(vak))
            return false;
    }
    return true;
}
