/*
 * Empties a layout from the front, descending into nested layouts before the item that holds them
 * is deleted.
 */
#include "Tarsendo/Onderdelen/Lagen.h"

#include <QLayout>
#include <QWidget>

void Lagen::leeg(QLayout* lagen) {
    while (QLayoutItem* item = lagen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        } else if (QLayout* binnen = item->layout()) {
            leeg(binnen);
        }
        delete item;
    }
}
