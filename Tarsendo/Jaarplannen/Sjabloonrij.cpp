/*
 * Draws the rows of a template list and measures their height, with the texts, check mark and
 * button painted instead of being widgets. `vakkenVan` divides a row into boxes, and both painting
 * and the hit areas `menuknop` and `vinkje` use it, so what is drawn and what is clicked agree.
 * `hoogte` works the other way, from the width to the height, and must use the same margins, fonts
 * and flags. Its results are cached until `vergeetHoogtes` is called.
 */
#include "Tarsendo/Jaarplannen/Sjabloonrij.h"

#include "Tarsendo/Jaarplannen/Sjabloonrijen.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractItemView>
#include <QPainter>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// 8 points above and below the texts, 10 between the parts, 2 between name and description; one point
// of divider above every row but the first.
constexpr int boven = 8;
constexpr int tussen = 10;
constexpr int tekstruimte = 2;
constexpr int scheiding = 1;
constexpr int vinkmaat = 16;
constexpr int chevronmaat = 10;
// Shared by measuring and drawing; if the two differed, the description would wrap differently
// from the height reserved for it.
constexpr int omschrijvingsvlaggen = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont naamletters() {
    return Letters::callout(QFont::Medium);
}

QFont vastKlein() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

// With a model of another type, such as a proxy, the cast gives null and the row counts as not
// selecting.
bool selecteert(const QModelIndex& index) {
    const auto* rijen = qobject_cast<const Sjabloonrijen*>(index.model());
    return rijen && rijen->selecteert();
}

// A box that the row doesn't have stays a null rectangle, which `paint` tests for: `vinkje`
// outside selection, `knop` and `chevron` during it.
struct Vakken {
    QRect inhoud; // between the divider and the bottom, without the room above and below
    QRect vinkje;
    QRect teksten; // the column of name and description
    QRect knop;
    QRect chevron;
};

Vakken vakkenVan(const QRect& rij, const QModelIndex& index) {
    Vakken v;
    v.inhoud = rij.adjusted(0, (index.row() > 0 ? scheiding : 0) + boven, 0, -boven);
    int links = v.inhoud.left();
    // `QRect::right()` is the last column inside the rectangle, so 1 is added to get the edge: a
    // row from 0 with width 300 ends at 299 and `rechts` becomes 300.
    int rechts = v.inhoud.right() + 1;
    if (selecteert(index)) {
        v.vinkje = QRect(links, v.inhoud.top(), vinkmaat, vinkmaat);
        links += vinkmaat + tussen;
    } else {
        // Laid out from the right: the chevron against the edge, centred in height, then the
        // button level with the top of the texts. What is left becomes the text column.
        v.chevron = QRect(rechts - chevronmaat, v.inhoud.top() + (v.inhoud.height() - chevronmaat) / 2,
                          chevronmaat, chevronmaat);
        v.knop = QRect(v.chevron.left() - tussen - Sjabloonrij::knopmaat, v.inhoud.top(),
                       Sjabloonrij::knopmaat, Sjabloonrij::knopmaat);
        rechts = v.knop.left() - tussen;
    }
    v.teksten = QRect(links, v.inhoud.top(), std::max(0, rechts - links), v.inhoud.height());
    return v;
}

// The width the description wraps at in a row as wide as `breedte`.
int tekstbreedte(int breedte, bool selectie) {
    // Must take off the same widths as `vakkenVan`. While selecting that is 16 + 10, so a row of
    // 300 leaves 274 for the text; a row too narrow gives 0.
    const int rest = selectie ? vinkmaat + tussen : tussen + Sjabloonrij::knopmaat + tussen + chevronmaat;
    return std::max(0, breedte - rest);
}

} // namespace

Sjabloonrij::Sjabloonrij(QAbstractItemView& weergave)
    : QStyledItemDelegate(&weergave), m_weergave(weergave) {}

QRect Sjabloonrij::menuknop(const QRect& rij, const QModelIndex& index) {
    return vakkenVan(rij, index).knop;
}

QRect Sjabloonrij::vinkje(const QRect& rij, const QModelIndex& index) {
    return vakkenVan(rij, index).vinkje;
}

// Just stores the state that `paint` reads; a row number that matches no row leaves the buttons
// without a highlight. Repainting is up to the caller.
void Sjabloonrij::zetKnop(int rij, bool ingedrukt) {
    m_knoprij = rij;
    m_ingedrukt = ingedrukt;
}

int Sjabloonrij::hoogte(const QModelIndex& index, int breedte) const {
    const bool selectie = selecteert(index);
    const int tekst = tekstbreedte(breedte, selectie);
    // Heights are kept per text width, for at most four widths; a fifth empties the cache, so
    // dragging a window's edge doesn't pile them up. This comes before the reference below is
    // taken, as clearing would leave it dangling.
    if (!m_hoogtes.contains(tekst) && m_hoogtes.size() >= 4)
        m_hoogtes.clear();
    QHash<QString, int>& hoogtes = m_hoogtes[tekst];
    const QString omschrijving = ingekort(index.data(Sjabloonrijen::omschrijvingRol).toString(), alineagrens);
    auto plek = hoogtes.constFind(omschrijving);
    if (plek == hoogtes.cend()) {
        // Descriptions of rows gone stay behind: not without end.
        if (hoogtes.size() > 4 * std::max(index.model()->rowCount(), 64))
            hoogtes.clear();
        // The width is at least 1 and the height practically unlimited, so the measured text can
        // wrap as far as it needs.
        const int h = QFontMetrics(vastKlein())
                          .boundingRect(QRect(0, 0, std::max(1, tekst), INT_MAX / 2), omschrijvingsvlaggen,
                                        omschrijving)
                          .height();
        plek = hoogtes.insert(omschrijving, h);
    }
    if (m_naamhoogte < 0)
        m_naamhoogte = QFontMetrics(naamletters()).height();
    // The texts decide the height unless the check mark or button is taller. Rows after the first
    // are one point higher for the divider, which `vakkenVan` takes off again.
    const int inhoud = std::max(m_naamhoogte + tekstruimte + *plek, selectie ? vinkmaat : knopmaat);
    return (index.row() > 0 ? scheiding : 0) + boven + inhoud + boven;
}

// Needed when the fonts change, because the cache keys hold just the width and the text; -1 makes
// the name height be measured anew.
void Sjabloonrij::vergeetHoogtes() {
    m_hoogtes.clear();
    m_naamhoogte = -1;
}

QSize Sjabloonrij::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The height follows from the viewport's width, since the description wraps at it. The width
    // of 1 asks for no horizontal room.
    return {1, hoogte(index, m_weergave.viewport()->width())};
}

void Sjabloonrij::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                        const QModelIndex& index) const {
    const QRect rij = optie.rect;
    const Vakken v = vakkenVan(rij, index);
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing);
    if (index.row() > 0)
        schilder->fillRect(QRect(rij.left(), rij.top(), rij.width(), scheiding), Palet::scheiding());
    // The row the keys act on, while the list has the focus.
    if (m_toetsfocus && (optie.state & QStyle::State_HasFocus))
        Vorm::afgerond(*schilder, QRectF(rij.adjusted(0, index.row() > 0 ? scheiding : 0, 0, 0)), 8,
                       Vorm::metDekking(Palet::accentvlak(), 0.7), {});
    // The pixmaps are requested at the device's pixel ratio to stay sharp on dense screens; a
    // painter without a device gets 1.
    const qreal verhouding = schilder->device() ? schilder->device()->devicePixelRatioF() : 1.0;

    if (!v.vinkje.isNull()) {
        const bool aan = index.data(Sjabloonrijen::aangevinktRol).toBool();
        schilder->drawPixmap(v.vinkje.topLeft(),
                             Iconen::beeld(aan ? u"checkmark.circle.fill" : u"circle",
                                           aan ? Palet::accent() : Palet::tertiair(), vinkmaat, verhouding));
    }

    const QFont naam = naamletters();
    const QFontMetrics naammaat(naam);
    const QRect naamvak(v.teksten.left(), v.teksten.top(), v.teksten.width(), naammaat.height());
    schilder->setFont(naam);
    schilder->setPen(Palet::primair());
    // The name stays on one line and ends in an ellipsis when it is too wide, which is why
    // `hoogte` counts a single line for it.
    schilder->drawText(
        naamvak, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        naammaat.elidedText(ingekort(index.data().toString()), Qt::ElideRight, naamvak.width()));
    // `bottom()` is the last line inside the box, hence the 1. With a name of 18 high from 0 it is
    // 17, so the description starts at 20; in a column of 50 high it gets 49 - 17 - 2 = 30.
    const QRect omschrijvingsvak(v.teksten.left(), naamvak.bottom() + 1 + tekstruimte, v.teksten.width(),
                                 std::max(0, v.teksten.bottom() - naamvak.bottom() - tekstruimte));
    schilder->setFont(vastKlein());
    schilder->setPen(Palet::secundair());
    schilder->drawText(omschrijvingsvak, omschrijvingsvlaggen,
                       ingekort(index.data(Sjabloonrijen::omschrijvingRol).toString(), alineagrens));

    if (!v.knop.isNull()) {
        // The highlight goes under the symbol, so it is painted first; it is stronger while the
        // button is pressed.
        if (m_knoprij == index.row())
            Vorm::afgerond(*schilder, v.knop, 6,
                           Vorm::metDekking(Palet::secundair(), m_ingedrukt ? 0.22 : 0.12), {});
        // Half of the leftover size on both sides centres the 16-point symbol within the button.
        schilder->drawPixmap(v.knop.topLeft() + QPoint((knopmaat - 16) / 2, (knopmaat - 16) / 2),
                             Iconen::beeld(u"ellipsis.circle", Palet::secundair(), 16, verhouding));
        schilder->drawPixmap(v.chevron.topLeft(),
                             Iconen::beeld(u"chevron.right", Palet::tertiair(), chevronmaat, verhouding));
    }
    schilder->restore();
}
