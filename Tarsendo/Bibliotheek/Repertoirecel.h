#pragma once

#include "Kern/Bibliotheek/Repertoirelid.h"

#include <QList>
#include <QRectF>

class QPainter;
class QWidget;

// How many pupils have the work on their repertoire, and, over the number, who: name, study year
// and progress.
struct Repertoirecel {
    QList<Repertoirelid> bijWie;

    bool heeftBallon() const { return !bijWie.isEmpty(); }
    void teken(QPainter& schilder, const QRectF& vak, bool gekozen) const;
    QWidget* ballon() const;
};
