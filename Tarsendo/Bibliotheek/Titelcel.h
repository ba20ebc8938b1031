#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class QWidget;

// The title of a library row, with a lock for a borrowed work or a crossed eye for a private one at
// its trailing edge; the symbol explains itself while the pointer rests on it.
struct Titelcel {
    QString titel;
    std::optional<QString> eigenaar;
    bool prive = false;

    static constexpr qreal symboolbreedte = 22;
    static constexpr qreal symboolhoogte = 18;

    // "lock", "eye.slash" or nothing; a borrowed work's lock wins.
    QString symbool() const;
    QString ballontekst() const;
    QString toegankelijkheidslabel() const;
    // Where the symbol sits in the cell's content rectangle; empty without one.
    QRectF zweefvak(const QRectF& vak) const;
    void teken(QPainter& schilder, const QRectF& vak, bool gekozen) const;
    // The popover's content, or null without a symbol.
    QWidget* ballon() const;
};
