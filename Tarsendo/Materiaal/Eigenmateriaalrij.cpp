/*
 * Draws one row of the material list and answers where its parts lie. The row is cut into
 * rectangles by the same helpers for painting, for clicks on the button and for the tooltip, so
 * what is seen and what reacts stay in step. Painting also sets work going: it asks the picture
 * store for the thumbnail and the drag picture, so only rows that have been drawn cost a fetch.
 * The button state, key focus and wheel step are set from outside and read at the next paint.
 */
#include "Tarsendo/Materiaal/Eigenmateriaalrij.h"

#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Materiaal/Eigenmateriaalbeelden.h"
#include "Tarsendo/Materiaal/Eigenmateriaalrijen.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// As every material row: 12 points in at the sides, 6 above and below, 10 between the parts and 8
// between a sound's time and its button; one point of room above for the divider.
constexpr int zij = 12;
constexpr int boven = 6;
constexpr int tussen = 10;
constexpr int staarttussen = 8;
constexpr int scheiding = 1;
constexpr int wieldoorsnede = 18;

// A part that a row lacks stays a null rectangle, and paint skips it.
struct Vakken {
    QRect miniatuur;
    QRect titel;
    QRect onder;
    QRect duur;
};

// The row without the point at its top, which is kept for the divider; everything else is centred
// in this part.
QRect lijnVan(const QRect& rij) {
    return rij.adjusted(0, scheiding, 0, 0);
}

// Works inwards from both sides: thumbnail at the left, button and then duration at the right, and
// the text gets the width that is left.
Vakken vakkenVan(const QRect& rij, const QModelIndex& index) {
    const QRect lijn = lijnVan(rij);
    Vakken v;
    v.miniatuur = Eigenmateriaalrij::miniatuur(rij);
    int einde = Eigenmateriaalrij::menuknop(rij).left();
    if (const QVariant duur = index.data(Eigenmateriaalrijen::duurRol); duur.isValid()) {
        // Measured in the font that paint uses for it; another font here would cut the time off or
        // leave a gap.
        const int breedte =
            QFontMetrics(Letters::vasteBreedte(Letters::Stijl::caption)).horizontalAdvance(duur.toString());
        v.duur = QRect(einde - staarttussen - breedte, lijn.top(), breedte, lijn.height());
        einde = v.duur.left();
    }
    // QRect::right() is the last point inside, hence the + 1. In a row that starts at 0 the
    // thumbnail covers 12 to 41, and the text starts at 52.
    const int links = v.miniatuur.right() + 1 + tussen;
    // In a very narrow row the text gets width 0 instead of a negative one.
    const int breedte = std::max(0, einde - tussen - links);
    const int titelhoogte = QFontMetrics(Letters::body(QFont::Medium)).height();
    const bool metOnder = !index.data(Eigenmateriaalrijen::ondertitelRol).toString().isEmpty();
    const int onderhoogte = metOnder ? QFontMetrics(Letters::caption()).height() : 0;
    const int hoogte = titelhoogte + (metOnder ? 1 + onderhoogte : 0);
    // Centres the text as one block: a title of 17, a gap of 1 and a subtitle of 14 make 32, which
    // in a line of 44 starts 6 down. Without a subtitle the title is centred alone.
    const int top = lijn.top() + (lijn.height() - hoogte) / 2;
    v.titel = QRect(links, top, breedte, titelhoogte);
    if (metOnder)
        v.onder = QRect(links, top + titelhoogte + 1, breedte, onderhoogte);
    return v;
}

} // namespace

Eigenmateriaalrij::Eigenmateriaalrij(Eigenmateriaalbeelden& beelden, QObject* ouder)
    : QStyledItemDelegate(ouder), m_beelden(beelden) {}

QRect Eigenmateriaalrij::menuknop(const QRect& rij) {
    const QRect lijn = lijnVan(rij);
    // right() + 1 is the outer edge, so the button ends exactly 12 points before it.
    return QRect(lijn.right() + 1 - zij - knopmaat, lijn.top() + (lijn.height() - knopmaat) / 2, knopmaat,
                 knopmaat);
}

QRect Eigenmateriaalrij::miniatuur(const QRect& rij) {
    const QRect lijn = lijnVan(rij);
    const QSize maat = Eigenmateriaalbeelden::miniatuurmaat;
    return QRect(QPoint(lijn.left() + zij, lijn.top() + (lijn.height() - maat.height()) / 2), maat);
}

QRect Eigenmateriaalrij::titel(const QRect& rij, const QModelIndex& index) const {
    return vakkenVan(rij, index).titel;
}

void Eigenmateriaalrij::zetKnop(int rij, bool ingedrukt) {
    // Only stores the state; it shows when the row is next painted.
    m_knoprij = rij;
    m_ingedrukt = ingedrukt;
}

QSize Eigenmateriaalrij::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The subtitle counts even for rows that have none, so that all rows are equally tall, as the
    // view's uniform sizes require.
    const int tekst =
        QFontMetrics(Letters::body(QFont::Medium)).height() + 1 + QFontMetrics(Letters::caption()).height();
    const int inhoud = std::max(Eigenmateriaalbeelden::miniatuurmaat.height(), std::max(tekst, knopmaat));
    // The width of 1 has no meaning: the list view stretches its rows to the viewport. A tallest
    // part of 32 gives 32 + 12 = 44, or the common minimum if that is more, plus 1 for the
    // divider.
    return {1, scheiding + std::max(Materiaalrij::kleinsteHoogte, inhoud + 2 * boven)};
}

void Eigenmateriaalrij::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                              const QModelIndex& index) const {
    // The pieces are read straight from the row model, so with another model, such as a proxy in
    // between, nothing is drawn.
    const auto* rijen = qobject_cast<const Eigenmateriaalrijen*>(index.model());
    if (!rijen || index.row() >= rijen->stukken().size())
        return;
    const Materiaalstuk& stuk = rijen->stukken().at(index.row());
    const QRect rij = optie.rect;
    const Vakken v = vakkenVan(rij, index);
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    // The first row has nothing above it to be divided from. The half point puts the 1-point line
    // in the middle of the room kept for it, so that it isn't smeared over two points by the
    // antialiasing.
    if (index.row() > 0) {
        schilder->setPen(QPen(Palet::scheiding(), 1));
        schilder->drawLine(QPointF(rij.left() + Materiaalrij::lijninsprong, rij.top() + 0.5),
                           QPointF(rij.right() + 1 - Materiaalrij::lijninsprong, rij.top() + 0.5));
    }
    // The row the keys act on, while the list has the focus.
    if (m_toetsfocus && (optie.state & QStyle::State_HasFocus))
        Vorm::afgerond(*schilder, QRectF(lijnVan(rij)).adjusted(4, 0, -4, 0), 8,
                       Vorm::metDekking(Palet::accentvlak(), 0.7), {});

    const QRectF vak(v.miniatuur);
    switch (Materiaalminiatuur::soortVan(stuk.soort)) {
    case Materiaalminiatuur::Soort::symbool:
        Symbooltegel::teken(*schilder, vak, Materiaalminiatuur::symboolVan(stuk.soort),
                            {vak.toRect().width(), 14, 7});
        break;
    case Materiaalminiatuur::Soort::tekening:
    case Materiaalminiatuur::Soort::beeld: {
        // The first call for a piece starts its fetch and returns a null image; the row is painted
        // again once the answer is in.
        const Eigenmateriaalbeelden::Miniatuur miniatuur = m_beelden.miniatuur(stuk);
        if (stuk.isTekening())
            Tekeningkaart::teken(*schilder, vak, miniatuur.beeld);
        else
            Bijlagekaart::teken(*schilder, vak, miniatuur.beeld);
        // What cannot be drawn keeps the wheel, standing still once its fetch is over.
        if (miniatuur.beeld.isNull())
            Draaiwiel::teken(*schilder, vak.center(), wieldoorsnede, miniatuur.laadt ? m_wielstap : 0,
                             Palet::secundair());
        break;
    }
    }

    // Measuring and drawing must use the same font, or the shortened title would not fit its
    // rectangle.
    const QFont titelletters = Letters::body(QFont::Medium);
    schilder->setFont(titelletters);
    schilder->setPen(Palet::primair());
    // Shortening in the middle keeps both the start and the end of a long name readable.
    schilder->drawText(v.titel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       QFontMetrics(titelletters)
                           .elidedText(ingekort(stuk.weergavenaam()), Qt::ElideMiddle, v.titel.width()));
    const QString ondertitel = index.data(Eigenmateriaalrijen::ondertitelRol).toString();
    if (!v.onder.isNull()) {
        const QFont letters = Letters::caption();
        schilder->setFont(letters);
        schilder->setPen(Palet::secundair());
        schilder->drawText(
            v.onder, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetrics(letters).elidedText(ingekort(ondertitel), Qt::ElideRight, v.onder.width()));
    }
    if (!v.duur.isNull()) {
        schilder->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
        schilder->setPen(Palet::secundair());
        schilder->drawText(v.duur, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                           index.data(Eigenmateriaalrijen::duurRol).toString());
    }

    const QRect knop = menuknop(rij);
    // Only the row last given to zetKnop gets a tinted button, darker while pressed.
    if (m_knoprij == index.row())
        Vorm::afgerond(*schilder, knop, 6, Vorm::metDekking(Palet::secundair(), m_ingedrukt ? 0.22 : 0.12),
                       {});
    // The symbol is made at the pixel density of the device painted on, so it stays sharp there.
    const qreal verhouding = schilder->device() ? schilder->device()->devicePixelRatioF() : 1.0;
    const QPixmap symbool = Iconen::beeld(u"ellipsis.circle", Palet::secundair(), 16, verhouding);
    // Dividing by 2.0 keeps the half point when the difference is odd.
    schilder->drawPixmap(QPointF(knop.left() + (knopmaat - 16) / 2.0, knop.top() + (knopmaat - 16) / 2.0),
                         symbool);
    // The view goes on with this painter for the next rows, which must not inherit the pen, font
    // or render hint.
    schilder->restore();

    // Rendered ahead: a drag from this row must not wait.
    m_beelden.vraagSleepbeeld(stuk, ondertitel);
}

bool Eigenmateriaalrij::helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* weergave,
                                  const QStyleOptionViewItem& optie, const QModelIndex& index) {
    // Other kinds of help go to the base class; from here on only tooltips remain.
    if (gebeurtenis->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(gebeurtenis, weergave, optie, index);
    // The tip belongs to the title alone. Passing the title's rectangle along makes Qt hide the
    // tip when the pointer leaves it.
    if (titel(optie.rect, index).contains(gebeurtenis->pos()))
        QToolTip::showText(gebeurtenis->globalPos(), platteTip(index.data(Qt::ToolTipRole).toString()),
                           weergave->viewport(), titel(optie.rect, index));
    else
        QToolTip::hideText();
    return true;
}
