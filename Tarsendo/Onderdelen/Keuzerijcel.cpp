/*
 * Measures, paints and hit-tests the rows of a Keuzerijen model in one of three looks, chosen by
 * m_soort: choices, lines or a table. For a table row indeling works out the rectangles, and both
 * the painting and deelvak use them, so a press lands on what is drawn. The pressable parts of a
 * row go by number from 0, with -1 for none. m_stand holds the current row and part, the hover,
 * the press and the keyboard ring, and is only read while painting.
 */
#include "Tarsendo/Onderdelen/Keuzerijcel.h"

#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzeregelbeeld.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The table look, as a simple list's row (`Tabelrij`) has it.
constexpr qreal zijrand = 11;
constexpr qreal bovenrand = 8;
constexpr qreal tussen = 12;
// Also the room for the focus ring of a stacked tick, which reaches one pixel above and below its
// line.
constexpr qreal vinkafstand = 2;
// The choices' look: the room between the check mark, the name and what follows it.
constexpr qreal keuzeruimte = 6;
// The lines' look: the room between two lines.
constexpr qreal regelafstand = 3;

// Each of these fonts comes from one function because it is used twice, for measuring and for
// drawing. Were the two to differ, texts would be cut or stand off their place.
QFont naamletters() {
    return Letters::callout(QFont::Medium);
}
QFont onderletters() {
    return Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
}
QFont vinkletters() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}
QFont vinkletters(const Keuzerij& rij) {
    return rij.vasteBreedte ? vinkletters() : Letters::caption();
}
QFont knopletters() {
    return Letters::caption(QFont::Medium);
}
QFont pilletters() {
    return Letters::kleineKapitalen(0.6);
}
QFont bijletters() {
    return Letters::vasteBreedte(Letters::Stijl::callout);
}

QStyle* stijl() {
    return QApplication::style();
}
// Measured in capitals, because tekenTabelrij draws the pill's text in capitals. The height must
// equal m_maten.pil, which sizeHint uses.
QSizeF pilmaat(const QString& tekst) {
    const QFontMetricsF maten(pilletters());
    return {maten.horizontalAdvance(tekst.toUpper()) + 15, maten.height() + 4};
}

void tekenVink(QPainter& schilder, const QRectF& vak, bool aan, bool erboven, bool ingedrukt,
               const QWidget* widget) {
    QStyleOptionButton optie;
    optie.rect = vak.toAlignedRect();
    // The style needs either On or Off to be set; with neither it has no plain ticked or unticked
    // state to draw.
    optie.state = QStyle::State_Enabled | (aan ? QStyle::State_On : QStyle::State_Off);
    if (erboven)
        optie.state |= QStyle::State_MouseOver;
    if (ingedrukt)
        optie.state |= QStyle::State_Sunken;
    if (widget)
        optie.palette = widget->palette();
    stijl()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &optie, &schilder, widget);
}

// Draws one line, cut off with an ellipsis at the width of vak. The text passes through ingekort
// first, so a caller that sizes vak to the text should measure the result of ingekort too.
void tekst(QPainter& schilder, const QRectF& vak, const QFont& letters, const QColor& kleur,
           const QString& inhoud) {
    const QFontMetricsF maten(letters);
    schilder.setFont(letters);
    schilder.setPen(kleur);
    schilder.drawText(vak, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      maten.elidedText(ingekort(inhoud), Qt::ElideRight, vak.width()));
}

} // namespace

// The places of a table row's parts. A part the row lacks keeps a null rectangle, which the
// painting tests for the button and the note. vinkjes is filled in the order of the row's own
// ticks, but stays empty when the tick stands in front.
struct Keuzerijcel::Indeling {
    QRectF vooraan;
    QRectF naam;
    QRectF onder;
    QRectF pil;
    QList<QRectF> vinkjes;
    QRectF knop;
    QRectF noot;
};

// Heights are measured once here, so that sizeHint needs no font metrics for each row. Widths
// depend on the texts and are measured in indeling.
Keuzerijcel::Keuzerijcel(Soort soort, QObject* ouder) : QStyledItemDelegate(ouder), m_soort(soort) {
    m_maten.naam = QFontMetricsF(naamletters()).height();
    m_maten.onder = QFontMetricsF(onderletters()).height();
    m_maten.vink = stijl()->pixelMetric(QStyle::PM_IndicatorWidth);
    // Takes the higher of both label fonts, since each row chooses its own through vasteBreedte;
    // the tick lines are then equally high in either case.
    m_maten.vinkregel = std::max(
        {m_maten.vink, QFontMetricsF(vinkletters()).height(), QFontMetricsF(Letters::caption()).height()});
    m_maten.labelruimte = stijl()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    m_maten.knop = QFontMetricsF(knopletters()).height() + 6;
    m_maten.pil = QFontMetricsF(pilletters()).height() + 4;
    m_maten.regel = std::max(m_maten.vink, QFontMetricsF(Letters::callout()).height());
}

int Keuzerijcel::regelhoogte() const {
    // A line of 16.4 becomes 17 + 3 = 20. The 3 lies below the line, where tekenRegel draws
    // nothing but the edge of a ring.
    return int(std::ceil(m_maten.regel)) + int(regelafstand);
}

qreal Keuzerijcel::tekstblok(const Keuzerij& rij) const {
    return rij.onder.isEmpty() ? m_maten.naam : m_maten.naam + 2 + m_maten.onder;
}

// The height of what stands at the row's end. Button, ticks and note are tried in the same order
// as in indeling, and the first one found decides; the orders have to stay equal or the row gets
// the wrong height. Three ticks of 16 take 3 * 16 + 2 * 2 = 52.
qreal Keuzerijcel::eindblok(const Keuzerij& rij) const {
    if (!rij.knop.isEmpty())
        return m_maten.knop;
    if (!rij.vinkVooraan() && !rij.vinkjes.isEmpty())
        return rij.vinkjes.size() * m_maten.vinkregel + (rij.vinkjes.size() - 1) * vinkafstand;
    if (!rij.noot.isEmpty())
        return m_maten.onder;
    return 0;
}

int Keuzerijcel::aantalDelen(const Keuzerij& rij) {
    return int(rij.vinkjes.size()) + (rij.knop.isEmpty() ? 0 : 1);
}

int Keuzerijcel::keuzehoogte() {
    // The last 2 are the pixel above and below that tekenKeuze leaves clear. A body font of 17
    // gives 17 + 10 + 2 = 29.
    return int(std::ceil(QFontMetricsF(Letters::body()).height() + 2 * Keuzeregelbeeld::hoogteruimte)) + 2;
}

Keuzerijcel::Indeling Keuzerijcel::indeling(const QRect& vak, const Keuzerij& rij, bool eerste) const {
    Indeling uit;
    // Rows after the first have their separator in the top pixel, so their content starts one
    // lower; sizeHint adds that pixel. A later row of 41 high at y 0 has its content from 9 to 33
    // and its middle at 21.
    const QRectF binnen = QRectF(vak).adjusted(zijrand, (eerste ? 0 : 1) + bovenrand, -zijrand, -bovenrand);
    const qreal midden = binnen.center().y();
    qreal links = binnen.left();
    qreal rechts = binnen.right();
    // The row is filled from both sides: links moves right past the tick in front, rechts moves
    // left past each part placed at the end. What remains between them goes to the name, so the
    // order of these blocks sets the order on screen.
    if (rij.vinkVooraan()) {
        const qreal s = m_maten.vink;
        uit.vooraan = QRectF(links, midden - s / 2, s, s);
        links += s + m_maten.labelruimte + 2;
    }
    if (!rij.knop.isEmpty()) {
        const qreal b = QFontMetricsF(knopletters()).horizontalAdvance(rij.knop) + 18;
        // With rechts at 289 and a button of 80 wide, the button runs from 209 to 289 and rechts
        // becomes 197.
        uit.knop = QRectF(rechts - b, midden - m_maten.knop / 2, b, m_maten.knop);
        rechts -= b + tussen;
    } else if (!rij.vinkVooraan() && !rij.vinkjes.isEmpty()) {
        const QFontMetricsF maten(vinkletters(rij));
        const QFontMetricsF bijmaten(Letters::caption());
        const QFontMetricsF nootmaten(onderletters());
        qreal b = 0;
        for (const Keuzerij::Vinkje& vinkje : rij.vinkjes) {
            // Each part as it is drawn: its width and a pixel, then the room to the next.
            qreal v =
                m_maten.vink + m_maten.labelruimte + maten.horizontalAdvance(ingekort(vinkje.label)) + 1;
            if (!vinkje.bij.isEmpty())
                v += keuzeruimte + bijmaten.horizontalAdvance(ingekort(vinkje.bij)) + 1;
            if (!vinkje.noot.isEmpty())
                v += keuzeruimte + nootmaten.horizontalAdvance(ingekort(vinkje.noot)) + 1;
            // The widest tick sets the width for all, so that the boxes stand in one column.
            b = std::max(b, v);
        }
        // The addresses take what the name leaves; on a narrow row they give way to it, down to a half.
        qreal naam = QFontMetricsF(naamletters()).horizontalAdvance(ingekort(rij.naam)) + tussen;
        if (!rij.pil.isEmpty())
            naam += pilmaat(rij.pil).width() + tussen;
        const qreal ruimte = rechts - links;
        // With 300 of room and a wish of 220, a name part of 60 leaves 240 and the ticks get their
        // 220. A name part of 200 counts for at most half, 150, so the ticks get 150 and their
        // labels are cut. The width of the box itself is the lower limit.
        b = std::min(std::ceil(b), std::max(m_maten.vink, ruimte - std::min(naam, ruimte / 2)));
        // The stack is centred on the row. eindblok gives its height, so both must count lines and
        // gaps alike.
        qreal y = midden - eindblok(rij) / 2;
        for (qsizetype i = 0; i < rij.vinkjes.size(); ++i) {
            uit.vinkjes.append(QRectF(rechts - b, y, b, m_maten.vinkregel));
            y += m_maten.vinkregel + vinkafstand;
        }
        rechts -= b + tussen;
    } else if (!rij.noot.isEmpty()) {
        const qreal b = std::ceil(QFontMetricsF(onderletters()).horizontalAdvance(rij.noot)) + 1;
        // The full height of the content will do, since the text is centred in it vertically.
        uit.noot = QRectF(rechts - b, binnen.top(), b, binnen.height());
        rechts -= b + tussen;
    }
    // Comes after the end block, because the pill stands to the left of whatever that block took.
    if (!rij.pil.isEmpty()) {
        const QSizeF maat = pilmaat(rij.pil);
        uit.pil = QRectF(QPointF(rechts - maat.width(), midden - maat.height() / 2), maat);
        rechts -= maat.width() + tussen;
    }
    const qreal naamhoogte = m_maten.naam;
    const qreal top = midden - tekstblok(rij) / 2;
    // On a very narrow row rechts can pass links; the width then stays at 0 instead of going
    // negative.
    uit.naam = QRectF(links, top, std::max<qreal>(0, rechts - links), naamhoogte);
    if (!rij.onder.isEmpty())
        uit.onder = QRectF(links, top + naamhoogte + 2, uit.naam.width(), m_maten.onder);
    return uit;
}

// Gives the part under a point, or -1. A line with a tick, and a table row with its tick in front,
// answer 0 over their whole area, so the user need not hit the box itself. Other table rows answer
// only inside the rectangle of a part, and choices have no parts.
int Keuzerijcel::deelOp(const QRect& vak, const Keuzerij& rij, bool eerste, const QPoint& plek) const {
    if (m_soort == Soort::keuzes || !vak.contains(plek))
        return -1;
    if (m_soort == Soort::regels)
        return rij.vinkjes.isEmpty() ? -1 : 0;
    if (rij.vinkVooraan())
        return 0;
    for (int deel = 0; deel < aantalDelen(rij); ++deel)
        if (deelvak(vak, rij, eerste, deel).contains(plek))
            return deel;
    return -1;
}

// The rectangle of one part in view coordinates, or an empty one for a number out of range or a
// choice row. For a tick in front this is only the box, although deelOp accepts the whole row.
QRect Keuzerijcel::deelvak(const QRect& vak, const Keuzerij& rij, bool eerste, int deel) const {
    if (m_soort == Soort::keuzes || deel < 0 || deel >= aantalDelen(rij))
        return {};
    // The box is centred in the line's own height without the room below it, at the same place
    // where tekenRegel draws it.
    if (m_soort == Soort::regels)
        return QRectF(vak.left(), vak.top() + (m_maten.regel - m_maten.vink) / 2, m_maten.vink, m_maten.vink)
            .toAlignedRect();
    const Indeling delen = indeling(vak, rij, eerste);
    if (rij.vinkVooraan())
        return delen.vooraan.toAlignedRect();
    if (deel < delen.vinkjes.size())
        return delen.vinkjes.at(deel).toAlignedRect();
    return delen.knop.toAlignedRect();
}

QSize Keuzerijcel::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // Choices and lines have one fixed height, so the model is not consulted. The width is 0 in
    // each look: only the height follows from the row.
    if (m_soort == Soort::keuzes)
        return {0, keuzehoogte()};
    if (m_soort == Soort::regels)
        return {0, regelhoogte()};
    // The cast needs the index to come straight from a Keuzerijen; another model, such as a proxy,
    // gives null. The size is then invalid and paint draws nothing.
    const auto* rijen = qobject_cast<const Keuzerijen*>(index.model());
    if (!rijen || index.row() >= rijen->rowCount())
        return {};
    const Keuzerij& rij = rijen->rij(index.row());
    qreal h = std::max(tekstblok(rij), eindblok(rij));
    if (rij.vinkVooraan())
        h = std::max(h, m_maten.vink);
    if (!rij.pil.isEmpty())
        h = std::max(h, m_maten.pil);
    // Texts of 17 + 2 + 13 = 32 give 32 + 16 = 48 for the first row and 49 for a later one, whose
    // extra pixel holds the separator.
    return {0, int(std::ceil(h + 2 * bovenrand)) + (index.row() > 0 ? 1 : 0)};
}

void Keuzerijcel::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                        const QModelIndex& index) const {
    const auto* rijen = qobject_cast<const Keuzerijen*>(index.model());
    if (!rijen || index.row() >= rijen->rowCount())
        return;
    const Keuzerij& rij = rijen->rij(index.row());
    // The view uses one painter for all its rows, so pen, font and render hints set here must not
    // reach the next row. The early return above lies before the save, which keeps save and
    // restore paired.
    schilder->save();
    if (m_soort == Soort::keuzes)
        tekenKeuze(*schilder, optie, rij, index.row() == m_stand.rij);
    else if (m_soort == Soort::regels)
        tekenRegel(*schilder, optie, rij, index.row());
    else
        tekenTabelrij(*schilder, optie, rij, index.row());
    schilder->restore();
}

void Keuzerijcel::tekenKeuze(QPainter& schilder, const QStyleOptionViewItem& optie, const Keuzerij& rij,
                             bool licht) const {
    // One pixel is left clear above and below, so the highlights of neighbouring rows stay two
    // apart. Choices are never drawn as pressed.
    Keuzeregelbeeld::teken(
        schilder, QRectF(optie.rect).adjusted(0, 1, 0, -1), licht, false,
        [&](QPainter& p, const QRectF& vak, const QColor& inkt) {
            const QFont letters = Letters::body();
            const QFontMetricsF maten(letters);
            qreal x = vak.left();
            // metVink holds for the whole list: each row keeps room for the check mark, and only
            // the current one shows it, so the names line up.
            if (m_stand.metVink) {
                const qreal s = maten.height() * 0.95;
                if (rij.huidig)
                    Iconen::teken(p, QRectF(x, vak.center().y() - s / 2, s, s), u"checkmark"_s, inkt);
                x += s + keuzeruimte;
            }
            qreal bijbreedte = 0;
            if (!rij.bij.isEmpty())
                bijbreedte = QFontMetricsF(bijletters()).horizontalAdvance(rij.bij) + keuzeruimte;
            const QString naam = ingekort(rij.naam);
            // The name gives way to the text after it. With x at 20, the right edge at 180 and a
            // bij of 20 + 6, the name gets at most 134; bij then starts at 160 and ends exactly at
            // 180.
            const qreal naambreedte =
                std::max<qreal>(0, std::min(maten.horizontalAdvance(naam), vak.right() - x - bijbreedte));
            tekst(p, QRectF(x, vak.top(), naambreedte, vak.height()), letters, inkt, naam);
            // On a lit row the secondary ink would stand on the accent colour, so bij takes the
            // row's own ink there.
            if (!rij.bij.isEmpty())
                tekst(p, QRectF(x + naambreedte + keuzeruimte, vak.top(), bijbreedte, vak.height()),
                      bijletters(), licht ? inkt : Palet::secundair(), rij.bij);
        });
}

void Keuzerijcel::tekenTabelrij(QPainter& schilder, const QStyleOptionViewItem& optie, const Keuzerij& rij,
                                int plaats) const {
    const bool eerste = plaats == 0;
    // Drawn in the extra pixel that sizeHint gives rows after the first.
    if (!eerste)
        schilder.fillRect(QRect(optie.rect.left(), optie.rect.top(), optie.rect.width(), 1),
                          Palet::scheiding());
    const Indeling delen = indeling(optie.rect, rij, eerste);
    const auto erboven = [&](int deel) {
        return m_stand.erbovenRij == plaats && m_stand.erbovenDeel == deel;
    };
    // Checks the row and whether the ring is shown at all; the caller must check the part.
    const auto ring = [&](const QRectF& vak, qreal straal) {
        if (m_stand.toetsring && m_stand.rij == plaats)
            Focusring::tekenRing(schilder, vak, straal, optie.palette);
    };
    schilder.setRenderHint(QPainter::Antialiasing);
    if (rij.vinkVooraan()) {
        const bool op = erboven(0);
        tekenVink(schilder, delen.vooraan, rij.vinkjes.constFirst().aan, op, op && m_stand.ingedrukt,
                  optie.widget);
        // The whole row is the tick's: the ring goes round it.
        if (m_stand.deel == 0)
            ring(QRectF(optie.rect).adjusted(2, eerste ? 2 : 3, -2, -2), 6);
    }
    tekst(schilder, delen.naam, naamletters(), Palet::primair(), rij.naam);
    if (!rij.onder.isEmpty())
        tekst(schilder, delen.onder, onderletters(), Palet::secundair(), rij.onder);
    if (!rij.pil.isEmpty()) {
        Vorm::afgerond(schilder, delen.pil, 4, Vorm::metDekking(rij.pilkleur, 0.16), {});
        schilder.setFont(pilletters());
        schilder.setPen(rij.pilkleur);
        schilder.drawText(delen.pil, Qt::AlignCenter, rij.pil.toUpper());
    }
    // The list is empty for a row whose tick stands in front, so that tick is not drawn a second
    // time.
    for (qsizetype i = 0; i < delen.vinkjes.size(); ++i) {
        const QRectF& vak = delen.vinkjes.at(i);
        const Keuzerij::Vinkje& vinkje = rij.vinkjes.at(i);
        const qreal s = m_maten.vink;
        const bool op = erboven(int(i));
        tekenVink(schilder, QRectF(vak.left(), vak.center().y() - s / 2, s, s), vinkje.aan, op,
                  op && m_stand.ingedrukt, optie.widget);
        qreal x = vak.left() + s + m_maten.labelruimte;
        // The label first; what follows it gives way.
        const auto deel = [&](const QString& inhoud, const QFont& letters, const QColor& kleur) {
            if (inhoud.isEmpty() || x >= vak.right())
                return;
            const qreal breedte =
                std::min(QFontMetricsF(letters).horizontalAdvance(ingekort(inhoud)) + 1, vak.right() - x);
            tekst(schilder, QRectF(x, vak.top(), breedte, vak.height()), letters, kleur, inhoud);
            x += breedte + keuzeruimte;
        };
        deel(vinkje.label, vinkletters(rij), Palet::primair());
        deel(vinkje.bij, Letters::caption(), Palet::secundair());
        deel(vinkje.noot, onderletters(), Palet::oranje());
        if (m_stand.deel == i)
            ring(vak.adjusted(-3, -1, 3, 1), 4);
    }
    if (!delen.knop.isNull()) {
        const bool op = erboven(int(rij.vinkjes.size()));
        // The lower opacity of a pressed button ends with its own restore, so the focus ring after
        // it is drawn in full strength.
        schilder.save();
        schilder.setOpacity(op && m_stand.ingedrukt ? 0.7 : 1.0);
        Vorm::capsule(schilder, delen.knop, op ? Palet::tweedevlak() : Palet::kaartvlak(),
                      Vorm::metDekking(Palet::accent(), 0.45));
        schilder.setFont(knopletters());
        schilder.setPen(Palet::primair());
        schilder.drawText(delen.knop, Qt::AlignCenter | Qt::TextSingleLine, rij.knop);
        schilder.restore();
        if (m_stand.deel == rij.vinkjes.size())
            ring(delen.knop.adjusted(-2, -2, 2, 2), -1);
    }
    // An invalid nootkleur, which is what a default QColor is, means orange.
    if (!delen.noot.isNull())
        tekst(schilder, delen.noot, onderletters(), rij.nootkleur.isValid() ? rij.nootkleur : Palet::oranje(),
              rij.noot);
}

void Keuzerijcel::tekenRegel(QPainter& schilder, const QStyleOptionViewItem& optie, const Keuzerij& rij,
                             int plaats) const {
    // The line's own height; the room under it parts it from the next.
    const QRectF vak(optie.rect.left(), optie.rect.top(), optie.rect.width(), m_maten.regel);
    schilder.setRenderHint(QPainter::Antialiasing);
    qreal x = vak.left();
    // A line has at most one tick to press: the first. Without ticks the name starts at the left
    // edge.
    if (!rij.vinkjes.isEmpty()) {
        const bool op = m_stand.erbovenRij == plaats && m_stand.erbovenDeel == 0;
        tekenVink(schilder, QRectF(x, vak.center().y() - m_maten.vink / 2, m_maten.vink, m_maten.vink),
                  rij.vinkjes.constFirst().aan, op, op && m_stand.ingedrukt, optie.widget);
        x += m_maten.vink + m_maten.labelruimte;
    }
    const QFont letters = Letters::callout();
    const QString naam = ingekort(rij.naam);
    qreal bijbreedte = 0;
    if (!rij.bij.isEmpty())
        bijbreedte = QFontMetricsF(vinkletters()).horizontalAdvance(ingekort(rij.bij)) + keuzeruimte;
    // Of the room for bij at most 80 is kept free, gap included, so a long one cannot push the
    // name away. With x at 20 and the right edge at 200, a bij of 120 leaves the name up to 100,
    // while one of 40 leaves it up to 140.
    const qreal naambreedte = std::max<qreal>(0, std::min(QFontMetricsF(letters).horizontalAdvance(naam),
                                                          vak.right() - x - std::min(bijbreedte, 80.0)));
    tekst(schilder, QRectF(x, vak.top(), naambreedte, vak.height()), letters, Palet::primair(), naam);
    if (!rij.bij.isEmpty()) {
        const qreal bx = x + naambreedte + keuzeruimte;
        // bij gets all that is left after the name, which can be more than the 80 kept free when
        // the name is short, and is cut off beyond that.
        tekst(schilder, QRectF(bx, vak.top(), std::max<qreal>(0, vak.right() - bx), vak.height()),
              vinkletters(), Palet::secundair(), rij.bij);
    }
    // The ring follows the line's own height and not the whole row, so it stays within the room
    // between two lines.
    if (m_stand.toetsring && m_stand.rij == plaats && m_stand.deel == 0)
        Focusring::tekenRing(schilder, vak.adjusted(-2, -1, 2, 1), 4, optie.palette);
}
