/*
 * Draws the cells of the pupils table, estimates their size and answers the tooltip of the name
 * column. paint takes the row itself from m_rijen by row number and hands each text to tekenTekst,
 * which draws a layout kept by opgemaakt. The row model's data() serves the remaining columns, the
 * size estimate and the tooltip text. paint and helpEvent share symboolvak, so the spot that
 * answers "Gearchiveerd" is the spot where the symbol was drawn.
 */
#include "Tarsendo/Leerlingen/Leerlingentabelcel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractItemView>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

using namespace Qt::StringLiterals;
using Kolom = LeerlingentabelModel::Kolom;

namespace {

// The archive symbol is a square as high as a line of caption text, so it grows with that font.
int symboolmaat() {
    return QFontMetrics(Letters::caption()).height();
}

struct Opgemaakt {
    QStaticText tekst;
    qreal hoogte = 0;
};

// A cell's text shortened to its width and laid out once: a key in the search redraws rows whose texts
// were laid out before, and laying text out is most of drawing a cell. Let go of when it holds many
// times what a table shows.
const Opgemaakt& opgemaakt(const QString& tekst, const QFont& letters, int breedte) {
    // One store per thread, so no lock is needed. The reference returned points into it and holds
    // until the next call, which may clear or rehash the store; tekenTekst uses it up at once.
    thread_local QHash<QString, Opgemaakt> voorraad;
    QString sleutel = tekst;
    // All that the layout depends on goes into the key, parted by a control character: one name in
    // Medium and in Normal at the same width makes two entries. A font property that starts to
    // differ between cells has to join the key.
    sleutel += QChar(0x1f) + QString::number(breedte) + QChar(0x1f) + QString::number(letters.weight()) +
               QChar(0x1f) + QString::number(letters.pixelSize()) + QChar(0x1f) + letters.family();
    if (const auto bekend = voorraad.constFind(sleutel); bekend != voorraad.cend())
        return *bekend;
    // Cleared before the insert, so the entry about to be returned survives and the store holds at
    // most 1024.
    if (voorraad.size() >= 1024)
        voorraad.clear();
    const QFontMetricsF maten(letters);
    Opgemaakt nieuw;
    nieuw.tekst.setTextFormat(Qt::PlainText);
    nieuw.tekst.setPerformanceHint(QStaticText::AggressiveCaching);
    nieuw.tekst.setText(maten.elidedText(ingekort(tekst), Qt::ElideRight, breedte));
    // Laid out here and not at the first draw. Qt lays the text out again when the painter's font
    // differs from this one, so tekenTekst sets the same font.
    nieuw.tekst.prepare(QTransform(), letters);
    nieuw.hoogte = maten.height();
    return *voorraad.insert(sleutel, nieuw);
}

void tekenTekst(QPainter& schilder, const QRectF& vak, const QString& tekst, const QFont& letters,
                const QColor& kleur) {
    schilder.setFont(letters);
    schilder.setPen(kleur);
    const Opgemaakt& opmaak = opgemaakt(tekst, letters, int(vak.width()));
    // drawStaticText wants the top left corner and not the baseline: a text 16 high in a cell from
    // 0 to 30 starts at 15 - 8 = 7.
    schilder.drawStaticText(QPointF(vak.left(), vak.center().y() - opmaak.hoogte / 2), opmaak.tekst);
}

} // namespace

// Both references are kept and not owned, so the administration and the row model must outlive the
// delegate.
Leerlingentabelcel::Leerlingentabelcel(const Administratie& administratie, const Leerlingentabelrijen& rijen,
                                       QObject* ouder)
    : QStyledItemDelegate(ouder), m_administratie(administratie), m_rijen(rijen) {}

// The families are tried in order, with the style hint for when neither is installed. paint and
// sizeHint both use this font, so a grade is measured in the face it is drawn in.
QFont Leerlingentabelcel::leerjaarletters() {
    QFont f(u"Noto Sans Mono"_s);
    f.setFamilies({u"Noto Sans Mono"_s, u"DejaVu Sans Mono"_s});
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(Letters::body().pixelSize());
    return f;
}

QRectF Leerlingentabelcel::symboolvak(const QRect& cel) {
    const int s = symboolmaat();
    // QRect::center() rounds down on whole pixels: a cell from 0 with height 30 gives 14, and the
    // added 1 makes it the true middle, 15. A symbol of 13 then starts at 8.5.
    return QRectF(cel.left() + rand, cel.center().y() + 1 - s / 2.0, s, s);
}

void Leerlingentabelcel::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                               const QModelIndex& index) const {
    // The row's background and selection as the style draws them; the content is ours.
    QStyleOptionViewItem achter = optie;
    initStyleOption(&achter, index);
    achter.text.clear();
    const QWidget* beeld = optie.widget;
    QStyle* stijl = beeld ? beeld->style() : nullptr;
    if (stijl)
        stijl->drawPrimitive(QStyle::PE_PanelItemViewItem, &achter, schilder, beeld);
    // rij() requires a row that exists; for an index past the end the background is all that is
    // drawn.
    if (index.row() >= m_rijen.rowCount())
        return;
    const Leerlingrij& rij = m_rijen.rij(index.row());
    const QRectF vak = QRectF(optie.rect).adjusted(rand, 0, -rand, 0);
    // Opacity, clip, pen and brush set below would carry over into the next cell without the
    // restore at the end, so no branch may return early.
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    schilder->setClipRect(optie.rect);
    switch (Leerlingentabelrijen::kolom(index.column())) {
    case Kolom::naam: {
        schilder->setOpacity(LeerlingentabelModel::naamOpaciteit(rij));
        const QColor inkt = LeerlingentabelModel::naamGedimd(rij) ? Palet::secundair() : Palet::primair();
        QRectF tekstvak = vak;
        if (rij.gearchiveerd) {
            const QRectF symbool = symboolvak(optie.rect);
            Iconen::teken(*schilder, symbool, u"archivebox", Palet::secundair());
            // The name moves behind the symbol: in a cell at 0 with a symbol of 13 it starts at 8
            // + 13 + 6 = 27.
            tekstvak.setLeft(symbool.right() + tussen);
        }
        tekenTekst(*schilder, tekstvak, rij.naam,
                   Letters::body(rij.naamOntbreekt ? QFont::Normal : QFont::Medium), inkt);
        break;
    }
    case Kolom::leerjaar:
        tekenTekst(*schilder, vak, rij.leerjaar, leerjaarletters(), Palet::primair());
        break;
    case Kolom::academie: {
        // Looked up at each draw, so a new colour shows as soon as the row is redrawn. An id
        // without an academy still gets a dot, in the colour academiekleur gives for no academy.
        const std::optional<Academie> academie = m_administratie.academieMetId(rij.academieId);
        const QRectF dot(vak.left(), vak.center().y() - stip / 2.0, stip, stip);
        schilder->setPen(Qt::NoPen);
        schilder->setBrush(
            academiekleur(academie ? std::optional(Academieschets::van(*academie)) : std::nullopt));
        schilder->drawEllipse(dot);
        schilder->setBrush(Qt::NoBrush);
        schilder->setPen(QPen(Vorm::metDekking(Palet::primair(), 0.25), 0.5));
        // The ring is 0.5 wide and centred on its path; moving the path in by 0.25 keeps its outer
        // edge on the edge of the dot.
        schilder->drawEllipse(dot.adjusted(0.25, 0.25, -0.25, -0.25));
        tekenTekst(*schilder, vak.adjusted(stip + tussen, 0, 0, 0), rij.academie, Letters::body(),
                   Palet::primair());
        break;
    }
    default:
        tekenTekst(*schilder, vak, index.data().toString(), Letters::body(), Palet::primair());
        break;
    }
    schilder->restore();
}

QSize Leerlingentabelcel::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const QFontMetrics maten(index.column() == Leerlingentabelrijen::nummer(Kolom::leerjaar)
                                 ? leerjaarletters()
                                 : Letters::body());
    // Text plus both margins: an advance of 100 and a font height of 17 give 116 by 27.
    return {maten.horizontalAdvance(index.data().toString()) + 2 * rand, maten.height() + 10};
}

bool Leerlingentabelcel::helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* beeld,
                                   const QStyleOptionViewItem& optie, const QModelIndex& index) {
    if (gebeurtenis->type() != QEvent::ToolTip ||
        index.column() != Leerlingentabelrijen::nummer(Kolom::naam) || index.row() >= m_rijen.rowCount())
        return QStyledItemDelegate::helpEvent(gebeurtenis, beeld, optie, index);
    const Leerlingrij& rij = m_rijen.rij(index.row());
    QString tekst = index.data(Qt::ToolTipRole).toString();
    // The event's position and the cell's rectangle are both in viewport coordinates, so they
    // compare directly. Over the symbol this text replaces the one from the model.
    if (rij.gearchiveerd && symboolvak(optie.rect).contains(gebeurtenis->pos()))
        tekst = u"Gearchiveerd"_s;
    // An empty text takes away a tip still open from another cell. The rectangle given to showText
    // makes the tip go once the pointer leaves this cell.
    if (tekst.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(gebeurtenis->globalPos(), tekst, beeld->viewport(), optie.rect);
    return true;
}
