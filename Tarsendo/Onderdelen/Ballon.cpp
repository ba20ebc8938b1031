#include "Tarsendo/Onderdelen/Ballon.h"

#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

Ballon::Ballon(QWidget* ouder)
    : QFrame(ouder, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoMouseReplay);
}

void Ballon::pasMaatAan() {
    adjustSize();
    // A wrapped text needs its height at the width the balloon got, which a fixed width can make
    // narrower than the width its content asked for.
    if (hasHeightForWidth())
        resize(width(), std::max(height(), heightForWidth(width())));
}

void Ballon::toonBij(QWidget* anker, Qt::Edge kant) {
    pasMaatAan();
    const QRect vak = Schermruimte::globaal(anker);
    QRect plek(QPoint(vak.center().x() - width() / 2, 0), size());
    if (kant == Qt::TopEdge)
        plek.moveBottom(vak.top() - 4 - 1);
    else
        plek.moveTop(vak.bottom() + 4 + 1);
    Schermruimte::plaatsBij(this, plek, vak);
    show();
}

bool Ballon::event(QEvent* gebeurtenis) {
    const bool uit = QFrame::event(gebeurtenis);
    // A popup window does not follow its content by itself: a growing field makes it taller.
    if (gebeurtenis->type() == QEvent::LayoutRequest && isVisible())
        pasMaatAan();
    return uit;
}

void Ballon::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    Vorm::afgerond(schilder, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, Palet::kaartvlak(),
                   Palet::randlijn());
}

void Ballon::keyPressEvent(QKeyEvent* gebeurtenis) {
    const int toets = gebeurtenis->key();
    if (toets == Qt::Key_Escape) {
        close();
        return;
    }
    if (gebeurtenis->modifiers() & ~Qt::KeypadModifier)
        return QFrame::keyPressEvent(gebeurtenis);
    // A button with the focus moves it on by the arrows itself; these come only while none has it.
    if (toets == Qt::Key_Down || toets == Qt::Key_Up) {
        QList<Keuzeregel*> regels;
        for (Keuzeregel* regel : findChildren<Keuzeregel*>())
            if (regel->isVisibleTo(this) && regel->isEnabled())
                regels.append(regel);
        if (!regels.isEmpty()) {
            (toets == Qt::Key_Down ? regels.first() : regels.last())->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter)
        if (auto* knop = qobject_cast<QAbstractButton*>(focusWidget()); knop && knop->isEnabled()) {
            knop->click();
            return;
        }
    QFrame::keyPressEvent(gebeurtenis);
}

void Ballon::hideEvent(QHideEvent* gebeurtenis) {
    QFrame::hideEvent(gebeurtenis);
    emit gesloten();
}
