/*
 * Wraps a widget, which the new parentless row then owns, before a stretch that takes the spare
 * width.
 */
#include "Tarsendo/Onderdelen/Hoogstens.h"

#include <QHBoxLayout>
#include <QWidget>

QWidget* hoogstens(QWidget* kind) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(kind);
    lagen->addStretch(1);
    return rij;
}
