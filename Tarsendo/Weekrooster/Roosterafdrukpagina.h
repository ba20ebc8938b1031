#pragma once

#include "Kern/Lessen/Roosterafdruk.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPaintDevice;
class QPainter;

// The printed week timetable as one page, in points: 842 wide and as tall as its content, but at
// least 595 (A4 landscape). A full week makes the page taller, never a second page.
class Roosterafdrukpagina {
public:
    static constexpr qreal breedte = 842;
    static constexpr qreal minimumHoogte = 595;

    // Lays the page out with text measured as `apparaat` will draw it.
    Roosterafdrukpagina(const Roosterafdruk& afdruk, QPaintDevice* apparaat);

    qreal hoogte() const { return m_hoogte; }
    // Draws at one unit per point.
    void teken(QPainter& schilder) const;

    // One PDF page at 72 dpi with the text as text; nothing when no PDF could be made.
    static std::optional<QByteArray> alsPdf(const Roosterafdruk& afdruk);

private:
    struct Tekst {
        QRectF vak;
        QFont letters;
        QColor kleur;
        QString tekst;
        int vlaggen = 0;
    };

    QList<QRectF> m_kaarten;
    QList<Tekst> m_teksten;
    qreal m_hoogte = minimumHoogte;
};
