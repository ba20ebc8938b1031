/*
 * Returns a new scroll area without a parent, so the caller has to give it one or delete it.
 */
#include "Tarsendo/Onderdelen/Rolvlak.h"

#include <QScrollArea>

QScrollArea* rolvlak(Qt::ScrollBarPolicy verticaal) {
    auto* rol = new QScrollArea;
    rol->setFrameShape(QFrame::NoFrame);
    rol->setWidgetResizable(true);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rol->setVerticalScrollBarPolicy(verticaal);
    return rol;
}
