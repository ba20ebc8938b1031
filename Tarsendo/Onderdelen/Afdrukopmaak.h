#pragma once

#include "Kern/Activiteiten/Afdrukgrijs.h"
#include "Kern/Activiteiten/Afdrukkop.h"
#include "Kern/Activiteiten/Afdrukregel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <utility>

class QPainter;
class QPaintDevice;
class QTextLayout;

// What one printed block draws, piece by piece, laid out on the device it is printed on, so that a
// block taller than a page can be cut between its lines. One unit is one point.
class Afdrukopmaak {
public:
    static constexpr qreal breedte = 511; // of the printable area

    // Always the light appearance: black ink on white paper.
    static inline const QColor inkt{Qt::black};
    static inline const QColor zwakkeInkt{0x6e, 0x6e, 0x73}; // secondary text

    // One text laid out in a width, its lines from y 0 down.
    struct Tekstvak {
        std::shared_ptr<QTextLayout> opmaak;
        QColor kleur;
        qreal hoogte = 0;
        qreal natuurlijk = 0; // the widest line
        qreal eersteStijging = 0;
    };

    // The printer's device has 72 dpi: a size in points is one in units.
    static QFont letters(qreal punten, QFont::Weight gewicht = QFont::Normal, qreal spatiering = 0);
    // Newlines typed in a record become line breaks; the text is never read as markup.
    static Tekstvak zet(QString tekst, const QFont& f, const QColor& kleur, qreal breedte,
                        QPaintDevice* apparaat, Qt::Alignment richting = Qt::AlignLeft);

    // The blocks every printout shares: a section head, a grey line, a line of ordinary text.
    static Afdrukopmaak van(const Afdrukkop& kop, QPaintDevice* apparaat);
    static Afdrukopmaak van(const Afdrukgrijs& grijs, QPaintDevice* apparaat);
    static Afdrukopmaak van(const Afdrukregel& regel, QPaintDevice* apparaat);

    void tekst(const Tekstvak& vak, QPointF plek);
    void vlak(const QRectF& rechthoek, const QColor& kleur);
    // A filled shape; it is drawn with the piece its top lies in.
    void vorm(const QPainterPath& pad, const QColor& kleur);
    // A rounded frame of 0.5 drawn inside the rectangle; a cut block shows it around each piece.
    void lijst(const QRectF& rechthoek, qreal straal, const QColor& kleur);
    // Texts on one row aligned on their first baselines, from y down; answers the row's bottom.
    qreal rij(qreal y, const QList<std::pair<Tekstvak, qreal>>& vakken);

    void zetHoogte(qreal hoogte) { m_hoogte = std::max(m_hoogte, hoogte); }
    qreal hoogte() const { return m_hoogte; }
    // What lies above `y` is never cut.
    void houdSamenTot(qreal y) { m_heel = y; }

    // Where the block may be cut when it is taller than a page: the tops of its lines where no line
    // or shape crosses, below what is kept together.
    QList<qreal> snedes() const;
    // Draws the pieces that start in [van, tot) with y `van` at the painter's origin.
    void teken(QPainter& schilder, qreal van, qreal tot) const;

    // The footer: `tekst` at the left, "Pagina p van P" at the right, 8 points in grey, `breedte` wide.
    static Afdrukopmaak voet(const QString& tekst, qsizetype pagina, qsizetype paginas, qreal breedte,
                             QPaintDevice* apparaat);

private:
    struct Stuk {
        qreal boven = 0;
        qreal onder = 0;
        std::shared_ptr<QTextLayout> tekst; // a line of it
        int regel = -1;
        QPointF plek;
        QRectF vlak;
        QPainterPath pad;
        bool isVorm = false;
        QColor kleur;
    };
    struct Lijst {
        QRectF rechthoek;
        qreal straal = 0;
        QColor kleur;
    };

    QList<Stuk> m_stukken;
    QList<Lijst> m_lijsten;
    qreal m_hoogte = 0;
    qreal m_heel = 0;
};
