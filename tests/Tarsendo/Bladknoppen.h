#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The buttons of a sheet outside its scrolling body, which must show whole, inside the sheet and on
// the part of the screen it may use; what scrolls may lie out of view.
struct Bladknoppen {
    int aantal = 0;
    QStringList buiten; // each as its text (or object name) and where it lies
};

inline Bladknoppen bladknoppenInBeeld(const QWidget& blad, const QRect& ruimte) {
    Bladknoppen uit;
    for (const QAbstractButton* knop : blad.findChildren<QAbstractButton*>()) {
        if (!knop->isVisible() || knop->window() != &blad)
            continue;
        bool rolt = false;
        for (const QWidget* w = knop->parentWidget(); w && w != &blad; w = w->parentWidget())
            rolt = rolt || qobject_cast<const QAbstractScrollArea*>(w);
        if (rolt)
            continue;
        ++uit.aantal;
        const QRect inBlad(knop->mapTo(&blad, QPoint(0, 0)), knop->size());
        const QRect globaal(knop->mapToGlobal(QPoint(0, 0)), knop->size());
        if (!blad.rect().contains(inBlad) || !ruimte.contains(globaal))
            uit.buiten << (knop->text().isEmpty() ? knop->objectName() : knop->text()) +
                              QStringLiteral(" at ") + QString::number(globaal.x()) + u',' +
                              QString::number(globaal.y());
    }
    return uit;
}
