#include "Tarsendo/Onderdelen/Voetbalk.h"

#include <QAbstractButton>
#include <QLabel>

#include <functional>

namespace {

// Every widget below `ouder`, walked by hand: a screen that goes may still be taking its parts down
// while the window looks, which leaves empty places among its children.
void elkDeel(const QObject& ouder, const std::function<void(QWidget&)>& doe) {
    for (QObject* kind : ouder.children()) {
        if (!kind || !kind->isWidgetType())
            continue;
        doe(*static_cast<QWidget*>(kind));
        elkDeel(*kind, doe);
    }
}

} // namespace

Voetbalk::Voetbalk(QWidget* ouder) : QWidget(ouder) {}

QList<Voetbalk*> Voetbalk::in(const QWidget& gebied) {
    QList<Voetbalk*> uit;
    elkDeel(gebied, [&uit](QWidget& w) {
        if (auto* balk = qobject_cast<Voetbalk*>(&w))
            uit.append(balk);
    });
    return uit;
}

bool Voetbalk::laatVrij(const QRect& vak) const {
    bool vrij = true;
    elkDeel(*this, [this, &vak, &vrij](QWidget& deel) {
        // A panel that opens from a button is a window of its own.
        if (!vrij || deel.window() != window() || !deel.isVisibleTo(this))
            return;
        if (!qobject_cast<QAbstractButton*>(&deel) && !qobject_cast<QLabel*>(&deel))
            return;
        if (QRect(deel.mapTo(this, QPoint()), deel.size()).intersects(vak))
            vrij = false;
    });
    return vrij;
}
