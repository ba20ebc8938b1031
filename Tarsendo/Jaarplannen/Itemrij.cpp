/*
 * Measures and paints one row of the items list and tells where its parts lie. All geometry comes
 * from `schik`, which the size hint, the painting, the button areas and the tooltips each call for
 * the same row, so what is seen and what is clicked agree. The row's content is looked up through
 * the index, and an index that leads to no row gives an empty result. Hover state is pushed in
 * from outside with `zetErboven`, while the landing mark is read from the list model during
 * painting. Measured heights are kept per item id.
 */
#include "Tarsendo/Jaarplannen/Itemrij.h"

#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"
#include "Tarsendo/Jaarplannen/Itemrijen.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// A line padded 9 above and below and 6 at the sides, 10 between its parts; a divider of one point
// above all rows but the first; 4 between the texts and between the codes, 6 between the buttons.
constexpr int scheidingsdikte = 1;
constexpr int zijrand = 6;
constexpr int boven = 9;
constexpr int tussen = 10;
constexpr int tekstruimte = 4;
constexpr int knopruimte = 6;
constexpr int tikmaat = 16;
constexpr int pijlmaat = 10;

// Where each part of a row goes, in the coordinates of the rectangle given to `schik`. Parts the
// row doesn't show keep a null rectangle, which contains no point and can thus be hit-tested
// without asking first. `codes` follows the order of the row's `doelen()`.
struct Vakken {
    QRect rij; // the row within the view's insets
    QRect tik;
    QRect titel;
    QRect onder;
    QList<QRect> codes;
    QRect periode;
    QRect omhoog;
    QRect omlaag;
    QRect weg;
    QRect pijl;
    int hoogte = 0;
};

QFont titelletters() {
    return Letters::callout(QFont::Medium);
}

QSize periodemaat(const QString& periode) {
    const QFontMetrics maten(Letters::caption());
    // The extra 16 and 4 are shared by both sides, 8 left and right and 2 above and below, because
    // the text is drawn centred.
    return {maten.horizontalAdvance(ingekort(periode)) + 16, maten.height() + 4};
}

// Lays the row out from the top of `vak` across its width; its height follows from the content.
Vakken schik(const ItemrijModel& rij, const QRect& vak) {
    // Works inwards from both sides: the tick moves `links` to the right, the arrow, buttons and
    // period move `rechts` to the left, and the texts get what remains. Of `vak` only the top,
    // left and width count, so its height may be 0.
    Vakken v;
    const int scheiding = rij.eerste() ? 0 : scheidingsdikte;
    const int top = vak.top() + scheiding + boven;
    int links = vak.left() + Itemrij::inspringing + zijrand;
    // `right()` is the last pixel inside, 399 for a width of 400 from 0; the 1 makes `rechts` the
    // edge just past it.
    int rechts = vak.right() + 1 - Itemrij::inspringing - zijrand;
    if (rij.toontTik()) {
        v.tik = QRect(links, top, tikmaat, tikmaat);
        links += tikmaat + tussen;
    }
    // Grows to the tallest of the parts that stand side by side.
    int regelhoogte = rij.toontTik() ? tikmaat : 0;
    if (rij.toontKnoppen()) {
        // Placed from right to left, each part leaving its gap for the next. The arrow's top is
        // provisional, as the row's height isn't known yet.
        v.pijl = QRect(rechts - pijlmaat, top, pijlmaat, pijlmaat);
        rechts -= pijlmaat + tussen;
        v.weg = QRect(rechts - Itemrij::knopmaat, top, Itemrij::knopmaat, Itemrij::knopmaat);
        v.omlaag = v.weg.translated(-(Itemrij::knopmaat + knopruimte), 0);
        v.omhoog = v.omlaag.translated(-(Itemrij::knopmaat + knopruimte), 0);
        rechts = v.omhoog.left() - tussen;
        regelhoogte = std::max(regelhoogte, Itemrij::knopmaat);
    }
    if (!rij.periode().isEmpty()) {
        const QSize maat = periodemaat(rij.periode());
        v.periode = QRect(QPoint(rechts - maat.width(), top), maat);
        rechts = v.periode.left() - tussen;
        regelhoogte = std::max(regelhoogte, maat.height());
    }
    // A very narrow view can leave nothing or less than nothing; the text still needs a positive
    // width to wrap in.
    const int breedte = std::max(1, rechts - links);
    int y = top;
    // Measured with unlimited height so that only the width wraps the text. Font, shortening and
    // wrap flag have to match those in `paint`, or the title gets cut off or leaves a gap.
    const int titelhoogte =
        QFontMetrics(titelletters())
            .boundingRect(QRect(0, 0, breedte, INT_MAX), Qt::TextWordWrap, ingekort(rij.titel()))
            .height();
    v.titel = QRect(links, y, breedte, titelhoogte);
    y += titelhoogte;
    if (rij.ondertitel()) {
        y += tekstruimte;
        // One line high whatever the text, since `paint` shortens it to fit.
        v.onder =
            QRect(links, y, breedte, QFontMetrics(Letters::vasteBreedte(Letters::Stijl::caption)).height());
        y = v.onder.bottom() + 1;
    }
    if (!rij.doelen().isEmpty()) {
        y += tekstruimte;
        QList<QSize> maten;
        for (const Onderwijsdoel& doel : rij.doelen())
            maten.append(Doelcode::maatVan(doel));
        const Stroom::Schikking codes = Stroom::schik(maten, breedte, tekstruimte);
        // The flow layout counts from its own origin, so the codes are moved to below the texts.
        for (const QRect& code : codes.vakken)
            v.codes.append(code.translated(links, y));
        y += codes.maat.height();
    }
    regelhoogte = std::max(regelhoogte, y - top);
    // Centred now that the height is settled: with a `regelhoogte` of 40 the arrow starts 15 below
    // `top`. Without buttons this moves an empty rectangle, which stays empty.
    v.pijl.moveTop(top + (regelhoogte - pijlmaat) / 2);
    // With a `regelhoogte` of 40 the first row is 9 + 40 + 9 = 58 high and a later one 59, with
    // its divider.
    v.hoogte = scheiding + boven + regelhoogte + boven;
    v.rij =
        QRect(vak.left() + Itemrij::inspringing, vak.top(), vak.width() - 2 * Itemrij::inspringing, v.hoogte);
    return v;
}

// Null for an invalid index, for another kind of model and for a row past the end. The pointer
// leads into the model's own rows, so it is for use within the call only.
const ItemrijModel* rijVan(const QModelIndex& index) {
    const auto* rijen = qobject_cast<const Itemrijen*>(index.model());
    return rijen && index.row() < rijen->rijen().size() ? &rijen->rijen().at(index.row()) : nullptr;
}

QString knopsymbool(Itemrij::Knop knop) {
    switch (knop) {
    case Itemrij::Knop::omhoog:
        return u"chevron.up"_s;
    case Itemrij::Knop::omlaag:
        return u"chevron.down"_s;
    case Itemrij::Knop::weg:
        break;
    }
    return u"minus.circle"_s;
}

} // namespace

Itemrij::Itemrij(const ItemlijstModel& lijst, QObject* ouder) : QStyledItemDelegate(ouder), m_lijst(lijst) {}

// `rij` has to be the rectangle the view paints the row in, as the places are worked out anew from
// it. A row that shows no buttons gives a null rectangle.
QRect Itemrij::knop(const QRect& rij, const QModelIndex& index, Knop soort) const {
    const ItemrijModel* model = rijVan(index);
    if (!model)
        return {};
    const Vakken v = schik(*model, rij);
    switch (soort) {
    case Knop::omhoog:
        return v.omhoog;
    case Knop::omlaag:
        return v.omlaag;
    case Knop::weg:
        break;
    }
    return v.weg;
}

QRect Itemrij::titel(const QRect& rij, const QModelIndex& index) const {
    const ItemrijModel* model = rijVan(index);
    return model ? schik(*model, rij).titel : QRect();
}

QList<std::pair<QRect, Onderwijsdoel>> Itemrij::codes(const QRect& rij, const QModelIndex& index) const {
    QList<std::pair<QRect, Onderwijsdoel>> uit;
    const ItemrijModel* model = rijVan(index);
    if (!model)
        return uit;
    const Vakken v = schik(*model, rij);
    // Pairs by position, relying on `schik` having laid the codes out in the order of `doelen()`.
    for (qsizetype i = 0; i < v.codes.size(); ++i)
        uit.append({v.codes.at(i), model->doelen().at(i)});
    return uit;
}

std::optional<QString> Itemrij::tip(const QRect& rij, const QModelIndex& index, QPoint plek) const {
    const ItemrijModel* model = rijVan(index);
    if (!model)
        return std::nullopt;
    const Vakken v = schik(*model, rij);
    if (v.omhoog.contains(plek))
        return ItemrijModel::hogerTip;
    if (v.omlaag.contains(plek))
        return ItemrijModel::lagerTip;
    if (v.weg.contains(plek))
        return ItemrijModel::wegTip;
    // Hidden buttons contain no point, so such a row comes straight to this test. Elsewhere, as on
    // the subtitle or the codes, there is no tip.
    if (v.titel.contains(plek))
        return model->titeltip();
    return std::nullopt;
}

// Only remembers; the caller has to have the rows repainted. Without a `knop` no button lights up.
void Itemrij::zetErboven(int rij, std::optional<Knop> knop, bool ingedrukt) {
    m_erboven = rij;
    m_knop = knop;
    m_ingedrukt = ingedrukt;
}

QSize Itemrij::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const ItemrijModel* model = rijVan(index);
    // The title wraps, so the height depends on the width, and that is read from the view that is
    // this delegate's parent. Without such a parent 400 stands in.
    const auto* weergave = qobject_cast<const QAbstractItemView*>(parent());
    const int breedte = weergave ? weergave->viewport()->width() : 400;
    if (!model)
        return {};
    Hoogte& hoogte = m_hoogtes[model->id()];
    // A kept height counts only while both the width and the row's content are unchanged, so
    // resizing or editing measures again.
    if (hoogte.breedte != breedte || hoogte.rij != *model) {
        hoogte = {*model, breedte, schik(*model, QRect(0, 0, breedte, 0)).hoogte};
        // Rows that went leave their heights behind: not without end.
        if (m_hoogtes.size() > 4 * std::max<qsizetype>(rijVan(index) ? index.model()->rowCount() : 0, 64)) {
            // A copy, because `hoogte` refers into the table and `clear` ends that. The limit is
            // 256 heights for up to 64 rows and four times the row count above that, 400 for 100
            // rows.
            const Hoogte blijft = hoogte;
            m_hoogtes.clear();
            m_hoogtes.insert(model->id(), blijft);
            return QSize(1, blijft.hoogte);
        }
    }
    // Only the height matters: a width of 1 never asks for more room than the view has.
    return QSize(1, hoogte.hoogte);
}

void Itemrij::paint(QPainter* schilder, const QStyleOptionViewItem& optie, const QModelIndex& index) const {
    const ItemrijModel* rij = rijVan(index);
    if (!rij)
        return;
    const Vakken v = schik(*rij, optie.rect);
    // Icons are made at the screen's pixel density, so they stay sharp on a scaled display.
    const qreal verhouding = schilder->device() ? schilder->device()->devicePixelRatioF() : 1.0;
    // The view uses the same painter for the next row, so pen, font and hints have to be put back
    // at the end.
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    const int scheiding = rij->eerste() ? 0 : scheidingsdikte;
    if (!rij->eerste())
        schilder->fillRect(
            QRect(v.rij.left() + zijrand, v.rij.top(), v.rij.width() - 2 * zijrand, scheidingsdikte),
            Palet::scheiding());
    // A ticked row shows its own colour even when it has the focus. Both fills start below the
    // divider, hence the shift by `scheiding`.
    if (rij->geselecteerd()) {
        QPainterPath vorm;
        vorm.addRoundedRect(QRectF(v.rij.adjusted(0, scheiding, 0, 0)), 7, 7);
        schilder->fillPath(vorm, Vorm::metDekking(Palet::accentvlak(), 0.6));
    } else if (m_toetsfocus && (optie.state & QStyle::State_HasFocus)) {
        // The row the keys act on, while the list has the focus.
        QPainterPath vorm;
        vorm.addRoundedRect(QRectF(v.rij.adjusted(0, scheiding, 0, 0)), 7, 7);
        schilder->fillPath(vorm, Vorm::metDekking(Palet::accentvlak(), 0.35));
    }
    // Painted after the fill so that it lies on top, 2 high along the row's upper edge, where the
    // dragged items would go in. Without a landing place no id matches.
    if (m_lijst.landing() == rij->id()) {
        QPainterPath streep;
        streep.addRoundedRect(QRectF(v.rij.left(), v.rij.top(), v.rij.width(), 2), 1, 1);
        schilder->fillPath(streep, Palet::accent());
    }
    if (rij->toontTik())
        schilder->drawPixmap(v.tik.topLeft(),
                             Iconen::beeld(rij->tiksymbool(),
                                           rij->geselecteerd() ? Palet::accent() : Palet::tertiair(), tikmaat,
                                           verhouding));

    schilder->setFont(titelletters());
    schilder->setPen(rij->titelGedempt() ? Palet::secundair() : Palet::primair());
    schilder->drawText(v.titel, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ingekort(rij->titel()));
    if (rij->ondertitel()) {
        const QFont letters = Letters::vasteBreedte(Letters::Stijl::caption);
        schilder->setFont(letters);
        schilder->setPen(Palet::secundair());
        // One line: what does not fit ends in "…".
        schilder->drawText(
            v.onder, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            QFontMetrics(letters).elidedText(ingekort(*rij->ondertitel()), Qt::ElideRight, v.onder.width()));
    }
    for (qsizetype i = 0; i < v.codes.size(); ++i)
        Doelcode::teken(*schilder, v.codes.at(i), rij->doelen().at(i), rij->geselecteerd());
    // The null rectangle means the row has no period. A radius of half the height makes the ends
    // fully round.
    if (!v.periode.isNull()) {
        QPainterPath pil;
        pil.addRoundedRect(QRectF(v.periode), v.periode.height() / 2.0, v.periode.height() / 2.0);
        schilder->fillPath(pil, Palet::accentvlak());
        schilder->setFont(Letters::caption());
        schilder->setPen(Palet::accent());
        schilder->drawText(v.periode, Qt::AlignCenter | Qt::TextSingleLine, ingekort(rij->periode()));
    }
    if (rij->toontKnoppen()) {
        // An inner save keeps the opacity to the three buttons; the arrow after the restore is
        // drawn at full strength.
        schilder->save();
        schilder->setOpacity(knopdekking(index.row()));
        for (const auto& [soort, vak, aan] :
             {std::tuple{Knop::omhoog, v.omhoog, rij->kanOmhoog()},
              std::tuple{Knop::omlaag, v.omlaag, rij->kanOmlaag()}, std::tuple{Knop::weg, v.weg, true}}) {
            // A button that can't act, such as up on the first row, gets no hover or pressed shade
            // and a fainter icon instead.
            if (aan && m_erboven == index.row() && m_knop == soort)
                Vorm::afgerond(*schilder, vak, 5,
                               Vorm::metDekking(Palet::secundair(), m_ingedrukt ? 0.22 : 0.12), {});
            const QColor kleur = aan ? Palet::secundair() : Vorm::metDekking(Palet::secundair(), 0.35);
            // Centres the 14 wide icon in its button; dividing by 2.0 keeps the half point when
            // the difference is odd.
            schilder->drawPixmap(
                QPointF(vak.left() + (knopmaat - 14) / 2.0, vak.top() + (knopmaat - 14) / 2.0),
                Iconen::beeld(knopsymbool(soort), kleur, 14, verhouding));
        }
        schilder->restore();
        schilder->drawPixmap(v.pijl.topLeft(),
                             Iconen::beeld(u"chevron.right", Palet::tertiair(), pijlmaat, verhouding));
    }
    schilder->restore();
}

bool Itemrij::helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* weergave,
                        const QStyleOptionViewItem& optie, const QModelIndex& index) {
    if (gebeurtenis->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(gebeurtenis, weergave, optie, index);
    // Both the event's position and the row's rectangle are in the viewport's coordinates, so they
    // compare directly.
    if (const std::optional<QString> tekst = tip(optie.rect, index, gebeurtenis->pos()))
        QToolTip::showText(gebeurtenis->globalPos(), *tekst, weergave->viewport());
    else
        QToolTip::hideText();
    // Handled even without a tip, so the base class shows none of its own; hiding first takes away
    // a tip left from another part of the row.
    return true;
}
