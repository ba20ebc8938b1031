/*
 * Measures, paints and hit-tests a row straight from the model's data, with one geometry behind
 * all three. knopvak places the controls, tekstrechts ends the texts before them and regels
 * decides which lines exist. paint and tip walk those lines with the same margins and steps, and
 * sizeHint adds up the same heights, so a change to one must be made in the others too. The model
 * is held weakly: once it is gone, sizeHint falls back on the base class and paint draws nothing.
 */
#include "Tarsendo/Bibliotheek/Kolomrijcel.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

using Rij = Bibliotheekkolommodel::Rij;

namespace {

constexpr int randLinks = 12;
constexpr int randRechts = 8;
constexpr int randBoven = 4;
constexpr int tussen = 8;       // between the texts and the controls, and between the controls
constexpr int regelafstand = 1; // between the lines
constexpr int knopmaat = 24;
constexpr int icoonmaat = 16;

QFont titelletter() {
    return Letters::callout();
}

QFont detailletter() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

// One line of a typed text, never longer than a screen shows.
QString regeltekst(const QString& tekst) {
    // A line break becomes a space, because each entry gets the height of a single line.
    return ingekort(tekst).replace(u'\n', u' ');
}

QString symboolVan(const Rij& rij, Kolomrijcel::Knop knop) {
    return knop == Kolomrijcel::Knop::toevoegen ? Bibliotheekkolommodel::toevoegsymbool(rij)
                                                : Bibliotheekkolommodel::bestandssymbool(rij.werk());
}

} // namespace

// Both heights are taken from the fonts that regels hands out, which lets sizeHint work from a
// line count alone.
Kolomrijcel::Kolomrijcel(Bibliotheekkolommodel& model, QObject* ouder)
    : QStyledItemDelegate(ouder)
    , m_model(&model)
    , m_titelhoogte(QFontMetrics(titelletter()).height())
    , m_detailhoogte(QFontMetrics(detailletter()).height()) {}

// The title goes in even when it is empty, so there are one to four entries and the first is the
// one in the title font; sizeHint counts on both. An empty detail is dropped by voeg and the lines
// after it move up.
QList<Kolomrijcel::Regel> Kolomrijcel::regels(const Rij& rij) const {
    QList<Regel> uit{{regeltekst(rij.werk().titel), titelletter(), Palet::primair()}};
    const QFont klein = detailletter();
    const auto voeg = [&](const QString& tekst, const QColor& kleur) {
        if (!tekst.isEmpty())
            uit.append({regeltekst(tekst), klein, kleur});
    };
    voeg(Bibliotheekkolommodel::herkomstregel(rij.kastwerk),
         rij.kastwerk.isGeleend() ? Palet::accent() : Palet::secundair());
    voeg(Bibliotheekkolommodel::graadregel(rij.werk()), Palet::tertiair());
    if (m_model)
        voeg(m_model->delenregel(rij.werk()).value_or(QString()), Palet::secundair());
    return uit;
}

QRect Kolomrijcel::knopvak(const QRect& rijvak, const Rij& rij, Knop knop) const {
    const bool bestand = !rij.werk().bestanden.isEmpty();
    // Whether the add control exists depends on the model, not on the row; a row that cannot be
    // added keeps the control, and paint only dims it.
    const bool toevoegen = m_model && m_model->kanToevoegen();
    if ((knop == Knop::bestand && !bestand) || (knop == Knop::toevoegen && !toevoegen))
        return {};
    // From the right: the file control last, the add control before it.
    int rechts = rijvak.right() - randRechts;
    if (knop == Knop::toevoegen && bestand)
        rechts -= knopmaat + tussen;
    // QRect's right() is the last pixel inside, hence the + 1. For a row at 0,0 of 300 by 50 with
    // both controls, the file control spans x 268 to 291 and the add control 236 to 259, which
    // leaves 8 pixels between them; both span y 13 to 36.
    return {rechts - knopmaat + 1, rijvak.center().y() - knopmaat / 2 + 1, knopmaat, knopmaat};
}

std::optional<Kolomrijcel::Knop> Kolomrijcel::knopOp(const QRect& rijvak, const Rij& rij,
                                                     const QPoint& punt) const {
    // The two areas never overlap, so the order of trying them does not matter. A dimmed add
    // control is found as well, so its tip still shows.
    for (Knop knop : {Knop::toevoegen, Knop::bestand})
        if (knopvak(rijvak, rij, knop).contains(punt))
            return knop;
    return std::nullopt;
}

// The leftmost control present sets the limit. In a 300 wide row at x 0, both controls give 236 -
// 8 = 228, and no control at all gives 291.
int Kolomrijcel::tekstrechts(const QRect& rijvak, const Rij& rij) const {
    int rechts = rijvak.right() - randRechts;
    for (Knop knop : {Knop::toevoegen, Knop::bestand})
        if (const QRect vak = knopvak(rijvak, rij, knop); !vak.isNull())
            rechts = std::min(rechts, vak.left() - tussen);
    return rechts;
}

QString Kolomrijcel::tip(const QRect& rijvak, const Rij& rij, const QPoint& punt, QRect* vak) const {
    // The area starts as the whole row and is narrowed when a control or a cut-off line is hit, so
    // it is filled on every path; a caller that does not need it passes null.
    if (vak)
        *vak = rijvak;
    if (const std::optional<Knop> knop = knopOp(rijvak, rij, punt)) {
        if (vak)
            *vak = knopvak(rijvak, rij, *knop);
        return *knop == Knop::toevoegen ? Bibliotheekkolommodel::toevoegtip(rij)
                                        : Bibliotheekkolommodel::bestandstip(rij.werk());
    }
    // A line cut off shows whole.
    const int links = rijvak.left() + randLinks;
    const int breedte = std::max(0, tekstrechts(rijvak, rij) - links + 1);
    int y = rijvak.top() + randBoven;
    for (const Regel& regel : regels(rij)) {
        const QFontMetrics maat(regel.letter);
        const QRect regelvak(links, y, breedte, maat.height());
        // The full text is compared with the width that paint elides to, so a line that fits falls
        // through to the row's own tip.
        if (regelvak.contains(punt) && maat.horizontalAdvance(regel.tekst) > breedte) {
            if (vak)
                *vak = regelvak;
            return regel.tekst;
        }
        y += maat.height() + regelafstand;
    }
    return Bibliotheekkolommodel::rijtip(rij);
}

QSize Kolomrijcel::sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const {
    if (!m_model || index.row() >= m_model->rijen().size())
        return QStyledItemDelegate::sizeHint(optie, index);
    const qsizetype aantal = regels(m_model->rijen().at(index.row())).size();
    // With a title of 18 and details of 14 pixels, three lines take 18 + 2 * 15 = 48, so the row
    // is 56 high. A title alone would take 18, but the control's 24 wins and the row becomes 32.
    const int tekst = m_titelhoogte + int(aantal - 1) * (m_detailhoogte + regelafstand);
    return {200, std::max(tekst, knopmaat) + 2 * randBoven};
}

void Kolomrijcel::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                        const QModelIndex& index) const {
    if (!m_model || index.row() >= m_model->rijen().size())
        return;
    const Rij& rij = m_model->rijen().at(index.row());
    const QRect vak = optie.rect;
    schilder->save();
    if (m_model->gemarkeerd(rij))
        schilder->fillRect(vak, Vorm::metDekking(Palet::accent(), 0.10));
    // The row the keys act on, while the list has the focus from the keyboard.
    if ((optie.state & QStyle::State_HasFocus) && (optie.state & QStyle::State_KeyboardFocusChange)) {
        schilder->setRenderHint(QPainter::Antialiasing);
        schilder->setPen(QPen(Vorm::metDekking(Palet::accent(), 0.55), 1.5));
        schilder->setBrush(Qt::NoBrush);
        schilder->drawRoundedRect(QRectF(vak).adjusted(2, 1, -2, -1), 5, 5);
    }

    const int links = vak.left() + randLinks;
    const int breedte = std::max(0, tekstrechts(vak, rij) - links + 1);
    int y = vak.top() + randBoven;
    for (const Regel& regel : regels(rij)) {
        const QFontMetrics maat(regel.letter);
        schilder->setFont(regel.letter);
        schilder->setPen(regel.kleur);
        schilder->drawText(QRect(links, y, breedte, maat.height()), Qt::AlignLeft | Qt::AlignVCenter,
                           maat.elidedText(regel.tekst, Qt::ElideRight, breedte));
        y += maat.height() + regelafstand;
    }

    // The pixmap is requested for the device's pixel ratio, so the symbols stay sharp on a scaled
    // screen.
    const qreal verhouding = schilder->device() ? schilder->device()->devicePixelRatioF() : 1.0;
    for (Knop knop : {Knop::toevoegen, Knop::bestand}) {
        const QRect knopvlak = knopvak(vak, rij, knop);
        if (knopvlak.isNull())
            continue;
        const bool aan = knop == Knop::bestand || Bibliotheekkolommodel::toevoegbaar(rij);
        // Hover is matched on the work's key instead of the row number, so it stays with the work
        // when rows shift. A dimmed control is never drawn raised.
        if (aan && m_zwevend && m_zwevend->first == rij.kastwerk.sleutel() && m_zwevend->second == knop) {
            schilder->setRenderHint(QPainter::Antialiasing);
            Vorm::afgerond(*schilder, QRectF(knopvlak).adjusted(0.5, 0.5, -0.5, -0.5), 5, Palet::tweedevlak(),
                           Palet::randlijn());
        }
        const QColor kleur = aan ? Palet::secundair() : Vorm::metDekking(Palet::secundair(), 0.45);
        const QPixmap beeld = Iconen::beeld(symboolVan(rij, knop), kleur, icoonmaat, verhouding);
        const QPoint hoek =
            knopvlak.topLeft() + QPoint((knopmaat - icoonmaat) / 2, (knopmaat - icoonmaat) / 2);
        schilder->drawPixmap(hoek, beeld);
    }
    schilder->restore();
}
