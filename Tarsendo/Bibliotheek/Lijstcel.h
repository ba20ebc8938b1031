#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

// A list column of a library row: the one-line text, "—" when that is empty, and, over the text,
// every value on a line of its own when there are several; numbered for the parts of a work.
struct Lijstcel {
    QString tekst;
    QStringList waarden;
    bool genummerd = false;

    bool heeftBallon() const { return waarden.size() > 1; }
    void teken(QPainter& schilder, const QRectF& vak, bool gekozen) const;
    QWidget* ballon() const;
};
