/*
 * Draws the cells of the works table and answers the mouse over them, with one delegate for all
 * columns that branches on the column id. Painting, clicks and tooltips each start from an index:
 * its row picks a `Werkrij` from `m_rijen`, its column picks the id from `Bibliotheekkolommen`.
 * Indexes must therefore count rows and columns in the same order as those two sources. `paint`
 * and `ballon` build their cell objects through the same helpers, so the hover area follows what
 * was drawn.
 */
#include "Tarsendo/Bibliotheek/Bibliotheekcel.h"

#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekrijen.h"
#include "Tarsendo/Bibliotheek/Celtekst.h"
#include "Tarsendo/Bibliotheek/Repertoirecel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rijzweef.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Side of the square button in logical pixels, for drawing as well as for the click area.
// `tekenKnop` casts it to `int`, so a fractional size would be cut off there.
constexpr qreal knopmaat = 16;

// The result is a reference into the column definitions, so that list has to outlive the call. A
// column's position in the list is its number in the table: reordering one without the other gives
// cells the wrong id.
const QString& kolomId(const QModelIndex& index) {
    return Bibliotheekkolommen::definities().at(index.column()).id;
}

// The drawn text's own rectangle: the popover follows the text, not the empty rest of the cell.
QRect tekstvak(const QString& tekst, const QRect& cel) {
    // With 200 of room, a text 60 wide gives a box 60 wide and a text 300 wide gives 200. An empty
    // text is measured as the dash that stands in for it, so its box isn't zero wide.
    const QRectF vak = Bibliotheekcel::inhoud(cel);
    const QString getoond = tekst.isEmpty() ? Celtekst::streep.toString() : tekst;
    const qreal breedte = qMin(vak.width(), QFontMetricsF(Letters::body()).horizontalAdvance(getoond));
    return QRectF(vak.left(), vak.top(), breedte, vak.height()).toAlignedRect();
}

// Every row draws the same few buttons: rendered once per symbol and colour, not read from SVG per cell.
void tekenKnop(QPainter& schilder, const QRectF& vak, QStringView symbool, const QColor& kleur) {
    // The device's pixel ratio goes into the rendering to keep the symbol sharp on dense screens;
    // a painter without a device counts as 1. The empty source rectangle means the whole pixmap.
    const qreal verhouding = schilder.device() ? schilder.device()->devicePixelRatio() : 1.0;
    schilder.drawPixmap(vak, Iconen::beeld(symbool, kleur, int(knopmaat), verhouding), QRectF());
}

} // namespace

Bibliotheekcel::Bibliotheekcel(Bibliotheekmodel& model, const Bibliotheekrijen& rijen,
                               Rijzweefwachter* wachter, QObject* ouder)
    : QStyledItemDelegate(ouder), m_model(model), m_rijen(rijen), m_wachter(wachter) {}

Titelcel Bibliotheekcel::titelcel(const Werkrij& rij) {
    return Titelcel{rij.titel, rij.eigenaarnaam, rij.prive};
}

// No value means "not a list column", and callers then try their next branch. An empty list still
// gives a `Lijstcel`.
std::optional<Lijstcel> Bibliotheekcel::lijstcel(const Werkrij& rij, const QString& kolom) {
    if (kolom == u"tags")
        return Lijstcel{rij.tags, rij.tagsLijst, false};
    if (kolom == u"opsomming")
        return Lijstcel{rij.opsomming, rij.opsommingLijst, true};
    if (kolom == u"instrumenten")
        return Lijstcel{rij.instrumenten, rij.instrumentenLijst, false};
    if (kolom == u"partituren")
        return Lijstcel{rij.partituren, rij.partiturenLijst, false};
    return std::nullopt;
}

// An empty result means no tooltip. That includes "van" on a row without an owner's name.
QString Bibliotheekcel::hulp(const Werkrij& rij, const QString& kolom) {
    if (kolom == u"favoriet")
        return Bibliotheekmodel::sterhulp(rij);
    if (kolom == Bibliotheekkolommen::meerId)
        return u"Meer voor dit werk"_s;
    if (kolom == u"categorie")
        return rij.categorie;
    if (kolom == u"van" && rij.eigenaarnaam)
        return u"Uit de bibliotheek van "_s + *rij.eigenaarnaam;
    return {};
}

// Gives null when the point is beside the text or the cell has nothing more to show. `vak` is
// written only along with a card, so after null the caller's rectangle still holds its old value.
QWidget* Bibliotheekcel::ballon(const Werkrij& rij, const QString& kolom, const QRect& cel,
                                const QPoint& punt, QRect* vak) {
    QRect gebied;
    QWidget* kaart = nullptr;
    if (kolom == Bibliotheekkolommen::titelId) {
        const Titelcel titel = titelcel(rij);
        gebied = titel.zweefvak(inhoud(cel)).toAlignedRect();
        if (gebied.contains(punt))
            kaart = titel.ballon();
    } else if (const std::optional<Lijstcel> lijst = lijstcel(rij, kolom)) {
        gebied = tekstvak(lijst->tekst, cel);
        if (lijst->heeftBallon() && gebied.contains(punt))
            kaart = lijst->ballon();
    } else if (kolom == u"repertoire") {
        const Repertoirecel repertoire{rij.bijWie};
        // Measures the number of entries, not the names: three entries are measured as "3", none
        // as the dash.
        gebied = tekstvak(rij.bijWie.isEmpty() ? QString() : QString::number(rij.bijWie.size()), cel);
        if (repertoire.heeftBallon() && gebied.contains(punt))
            kaart = repertoire.ballon();
    }
    if (kaart && vak)
        *vak = gebied;
    return kaart;
}

// Converting to `QRectF` first gives the true centre, where `QRect::center()` rounds to whole
// pixels. A cell 40 wide and 28 high at the origin has its centre at (20, 14) and its button at
// (12, 6), 16 by 16.
QRectF Bibliotheekcel::knopvak(const QRect& cel) {
    const QRectF vak = QRectF(cel);
    return QRectF(vak.center().x() - knopmaat / 2, vak.center().y() - knopmaat / 2, knopmaat, knopmaat);
}

void Bibliotheekcel::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                           const QModelIndex& index) const {
    // Each cell of the hovered row fills its own part, before the panel and the text so that both
    // land on top. Selected rows are skipped to keep the tint out of the selection colour.
    if (m_wachter && index.row() == m_wachter->rij() && !(optie.state & QStyle::State_Selected))
        schilder->fillRect(optie.rect, Rijzweefwachter::kleur());
    // A copy, because the option is const. Only the style's item panel is drawn from it; the text
    // comes from the branches below.
    QStyleOptionViewItem achter = optie;
    initStyleOption(&achter, index);
    achter.text.clear();
    if (QStyle* stijl = optie.widget ? optie.widget->style() : nullptr)
        stijl->drawPrimitive(QStyle::PE_PanelItemViewItem, &achter, schilder, optie.widget);
    // A row beyond the current rows gets its background only, since there is no `Werkrij` to read.
    if (index.row() >= m_rijen.rowCount())
        return;
    const Werkrij& rij = m_rijen.rij(index.row());
    const bool gekozen = optie.state & QStyle::State_Selected;
    const QRectF vak = inhoud(optie.rect);
    const QString& kolom = kolomId(index);
    // The painter is shared with the cells that follow. Without the matching `restore`, this clip
    // and the half opacity of a borrowed star would carry over to them, so don't return in
    // between.
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    schilder->setClipRect(optie.rect);
    if (kolom == Bibliotheekkolommen::titelId) {
        titelcel(rij).teken(*schilder, vak, gekozen);
    } else if (const std::optional<Lijstcel> lijst = lijstcel(rij, kolom)) {
        lijst->teken(*schilder, vak, gekozen);
    } else if (kolom == u"repertoire") {
        Repertoirecel{rij.bijWie}.teken(*schilder, vak, gekozen);
    } else if (kolom == u"favoriet") {
        if (rij.eigenaarnaam)
            schilder->setOpacity(0.5);
        tekenKnop(*schilder, knopvak(optie.rect), rij.favoriet ? u"star.fill" : u"star",
                  rij.favoriet ? Palet::geel() : Palet::quaternair());
    } else if (kolom == Bibliotheekkolommen::meerId) {
        tekenKnop(*schilder, knopvak(optie.rect), u"ellipsis.circle", Palet::secundair());
    } else if (kolom == u"graad") {
        Celtekst::tekenOfStreep(*schilder, vak, rij.graad, Letters::body(), Palet::primair(), gekozen);
    } else if (kolom == u"nummer") {
        Celtekst::tekenOfStreep(*schilder, vak, rij.eigenNummer, Letters::vasteBreedte(Letters::Stijl::body),
                                Palet::primair(), gekozen);
    } else if (kolom == u"van") {
        Celtekst::tekenOfStreep(*schilder, vak, rij.van, Letters::body(), Palet::secundair(), gekozen);
    } else if (kolom == u"categorie") {
        Celtekst::tekenOfStreep(*schilder, vak, rij.categorie, Letters::body(), Palet::primair(), gekozen);
    } else {
        // Remaining columns show the model's own display text.
        Celtekst::teken(*schilder, vak, index.data().toString(), Letters::body(), Palet::primair(), gekozen);
    }
    schilder->restore();
}

// Width follows the display text plus the margin on both sides; height is the same for all rows,
// whatever they hold.
QSize Bibliotheekcel::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const QFontMetrics maten(Letters::body());
    return {maten.horizontalAdvance(index.data().toString()) + 2 * rand, rijhoogte};
}

bool Bibliotheekcel::editorEvent(QEvent* gebeurtenis, QAbstractItemModel* model,
                                 const QStyleOptionViewItem& optie, const QModelIndex& index) {
    const QEvent::Type soort = gebeurtenis->type();
    if (soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonRelease &&
        soort != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(gebeurtenis, model, optie, index);
    const QString& kolom = kolomId(index);
    const bool ster = kolom == u"favoriet";
    if ((!ster && kolom != Bibliotheekkolommen::meerId) || index.row() >= m_rijen.rowCount())
        return QStyledItemDelegate::editorEvent(gebeurtenis, model, optie, index);
    auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
    // The click area is 4 wider on each side than the symbol, so 24 by 24. Other buttons and
    // clicks beside it get the default handling.
    if (muis->button() != Qt::LeftButton ||
        !knopvak(optie.rect).adjusted(-4, -4, 4, 4).contains(muis->position()))
        return QStyledItemDelegate::editorEvent(gebeurtenis, model, optie, index);
    const Werkrij& rij = m_rijen.rij(index.row());
    // A borrowed work's star belongs to its owner: the click selects the row as anywhere else.
    if (ster && rij.eigenaarnaam)
        return QStyledItemDelegate::editorEvent(gebeurtenis, model, optie, index);
    // The button takes the whole click; the row's selection stays as it was.
    if (soort != QEvent::MouseButtonRelease)
        return true;
    // Acts on release only. The star is switched in the model by work id; the other button just
    // emits the row's key and a global point, and opens nothing itself.
    if (ster)
        m_model.wisselFavoriet(rij.id);
    else
        emit meerGevraagd(rij.sleutel, optie.widget ? optie.widget->mapToGlobal(optie.rect.bottomLeft())
                                                    : muis->globalPosition().toPoint());
    return true;
}

bool Bibliotheekcel::helpEvent(QHelpEvent* gebeurtenis, QAbstractItemView* beeld,
                               const QStyleOptionViewItem& optie, const QModelIndex& index) {
    if (!gebeurtenis || !beeld || index.row() >= m_rijen.rowCount())
        return false;
    const QString tekst = hulp(m_rijen.rij(index.row()), kolomId(index));
    // Hides a tip left over from another cell. Returning true marks the event as handled, so the
    // default tooltip lookup doesn't run.
    if (tekst.isEmpty()) {
        QToolTip::hideText();
        gebeurtenis->ignore();
        return true;
    }
    // Passing the cell's rectangle makes Qt drop the tip once the pointer leaves the cell.
    QToolTip::showText(gebeurtenis->globalPos(), Celtekst::hulptekst(tekst), beeld, optie.rect);
    return true;
}
