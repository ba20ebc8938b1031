/*
 * Adds a keyboard mark and opening by key to a list view; subclasses decide how a row is marked
 * and what opening does. Focus and key events set the mark before the base class handles them.
 */
#include "Tarsendo/Onderdelen/Toetsrijenlijst.h"

#include <QFocusEvent>
#include <QKeyEvent>

Toetsrijenlijst::Toetsrijenlijst(QWidget* ouder) : QListView(ouder) {
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
}

void Toetsrijenlijst::zetToetsfocus(bool aan) {
    markeerToetsfocus(aan);
    viewport()->update();
}

void Toetsrijenlijst::focusInEvent(QFocusEvent* gebeurtenis) {
    // Focus that comes any other way, such as by a click, removes the mark.
    zetToetsfocus(gebeurtenis->reason() == Qt::TabFocusReason ||
                  gebeurtenis->reason() == Qt::BacktabFocusReason);
    QListView::focusInEvent(gebeurtenis);
}

void Toetsrijenlijst::keyPressEvent(QKeyEvent* gebeurtenis) {
    zetToetsfocus(true);
    // Without a current row the key goes on to the base class.
    if (opent(gebeurtenis->key()) && currentIndex().isValid()) {
        openHuidige(currentIndex());
        return;
    }
    QListView::keyPressEvent(gebeurtenis);
}
