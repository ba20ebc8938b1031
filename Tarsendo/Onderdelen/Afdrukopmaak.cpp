/*
 * Builds a printed block as a list of pieces (text lines, rectangles, shapes) plus frames, and
 * draws any vertical range of it. Text is first laid out on the target device, then added line by
 * line; each addition also pushes the block's height down. Once all is added, the cut positions
 * are read from the pieces, and the block is drawn range by range between them. Pieces share
 * ownership of their text layout, so a block stays drawable after the text box it came from is
 * gone.
 */
#include "Tarsendo/Onderdelen/Afdrukopmaak.h"

#include "Tarsendo/Onderdelen/Letters.h"

#include <QLocale>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Sets the size in points whatever unit the base font came with. A spacing of zero leaves the
// font's own spacing untouched.
QFont Afdrukopmaak::letters(qreal punten, QFont::Weight gewicht, qreal spatiering) {
    QFont f = Letters::systeem(punten, gewicht);
    f.setPointSizeF(punten);
    if (spatiering != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spatiering);
    return f;
}

Afdrukopmaak::Tekstvak Afdrukopmaak::zet(QString tekst, const QFont& f, const QColor& kleur, qreal breedte,
                                         QPaintDevice* apparaat, Qt::Alignment richting) {
    // QTextLayout breaks a line at this separator, not at a newline character.
    tekst.replace(u'\n', QChar::LineSeparator);
    auto opmaak = std::make_shared<QTextLayout>(tekst, f, apparaat);
    QTextOption optie(richting);
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opmaak->setTextOption(optie);
    // Keeps the shaped glyphs after the layout ends, for the drawing that comes later.
    opmaak->setCacheEnabled(true);
    Tekstvak vak{opmaak, kleur};
    opmaak->beginLayout();
    for (QTextLine regel = opmaak->createLine(); regel.isValid(); regel = opmaak->createLine()) {
        // The width decides where the line breaks, so it must be set before the height and the
        // natural width are read and before the next line is created.
        regel.setLineWidth(breedte);
        regel.setPosition(QPointF(0, vak.hoogte));
        vak.hoogte += regel.height();
        vak.natuurlijk = std::max(vak.natuurlijk, regel.naturalTextWidth());
    }
    opmaak->endLayout();
    vak.eersteStijging = opmaak->lineCount() > 0 ? opmaak->lineAt(0).ascent() : 0;
    return vak;
}

Afdrukopmaak Afdrukopmaak::van(const Afdrukkop& kop, QPaintDevice* apparaat) {
    Afdrukopmaak uit;
    const QLocale nl(QLocale::Dutch, QLocale::Belgium);
    QList<std::pair<Tekstvak, qreal>> vakken{
        {zet(nl.toUpper(kop.titel), letters(10, QFont::DemiBold, 0.8), inkt, breedte, apparaat), 0}};
    std::optional<QString> naast = kop.telling;
    // A ready-made count text wins over the number, and a number below 1 shows nothing.
    if (!naast && kop.aantal && *kop.aantal >= 1)
        naast = nl.toString(*kop.aantal);
    if (naast) {
        // Starts 6 after the title's widest line: a title 80 wide puts the count at 86 and leaves
        // it 425 of the 511. The maximum with 0 keeps the width from going negative when the title
        // fills the row.
        const qreal x = vakken.first().first.natuurlijk + 6;
        vakken.append({zet(*naast, letters(9), zwakkeInkt, std::max<qreal>(0, breedte - x), apparaat), x});
    }
    // Starting at 10 leaves white space above the section head.
    uit.rij(10, vakken);
    return uit;
}

Afdrukopmaak Afdrukopmaak::van(const Afdrukgrijs& grijs, QPaintDevice* apparaat) {
    Afdrukopmaak uit;
    uit.tekst(zet(grijs.tekst, letters(10), zwakkeInkt, breedte, apparaat), QPointF(0, 0));
    return uit;
}

Afdrukopmaak Afdrukopmaak::van(const Afdrukregel& regel, QPaintDevice* apparaat) {
    Afdrukopmaak uit;
    uit.tekst(zet(regel.tekst, letters(10), inkt, breedte, apparaat), QPointF(0, 0));
    return uit;
}

// Stores one piece for each line, so that a cut can fall between lines. `plek` is the origin of
// the whole text, not of the line, because a QTextLine adds its own position when it is drawn.
void Afdrukopmaak::tekst(const Tekstvak& vak, QPointF plek) {
    for (int i = 0; i < vak.opmaak->lineCount(); ++i) {
        const QTextLine regel = vak.opmaak->lineAt(i);
        const qreal y = plek.y() + regel.y();
        Stuk stuk;
        stuk.boven = y;
        stuk.onder = y + regel.height();
        stuk.tekst = vak.opmaak;
        stuk.regel = i;
        stuk.plek = plek;
        stuk.kleur = vak.kleur;
        m_stukken.append(stuk);
    }
    m_hoogte = std::max(m_hoogte, plek.y() + vak.hoogte);
}

// A rectangle is one piece, so no cut falls between its top and its bottom.
void Afdrukopmaak::vlak(const QRectF& rechthoek, const QColor& kleur) {
    Stuk stuk;
    stuk.boven = rechthoek.top();
    stuk.onder = rechthoek.bottom();
    stuk.vlak = rechthoek;
    stuk.kleur = kleur;
    m_stukken.append(stuk);
    m_hoogte = std::max(m_hoogte, rechthoek.bottom());
}

void Afdrukopmaak::vorm(const QPainterPath& pad, const QColor& kleur) {
    const QRectF rand = pad.boundingRect();
    Stuk stuk;
    stuk.boven = rand.top();
    stuk.onder = rand.bottom();
    stuk.pad = pad;
    stuk.isVorm = true;
    stuk.kleur = kleur;
    m_stukken.append(stuk);
    m_hoogte = std::max(m_hoogte, rand.bottom());
}

// Kept apart from the pieces, so a frame never prevents a cut inside it.
void Afdrukopmaak::lijst(const QRectF& rechthoek, qreal straal, const QColor& kleur) {
    m_lijsten.append({rechthoek, straal, kleur});
    m_hoogte = std::max(m_hoogte, rechthoek.bottom());
}

// The largest first ascent sets the common baseline. With `y` 10 and ascents 9 and 8, the tops
// become 10 and 11 and both baselines lie at 19.
qreal Afdrukopmaak::rij(qreal y, const QList<std::pair<Tekstvak, qreal>>& vakken) {
    qreal basis = 0;
    for (const auto& [vak, x] : vakken)
        basis = std::max(basis, vak.eersteStijging);
    qreal onder = y;
    for (const auto& [vak, x] : vakken) {
        const qreal top = y + basis - vak.eersteStijging;
        tekst(vak, QPointF(x, top));
        onder = std::max(onder, top + vak.hoogte);
    }
    return onder;
}

// Merges overlapping pieces into bands and answers the tops of the bands. Pieces at 0–12, 12–24
// and 20–30 give the bands 0–12 and 12–30, so the one cut is at 12; pieces that merely touch stay
// apart. Keeping together up to 15 would drop that cut as well.
QList<qreal> Afdrukopmaak::snedes() const {
    QList<std::pair<qreal, qreal>> banden;
    QList<Stuk> opVolgorde = m_stukken;
    // Sorts a copy, since the order of `m_stukken` is the order of drawing. The merge looks back
    // at the last band alone and so needs ascending tops.
    std::ranges::stable_sort(opVolgorde, {}, &Stuk::boven);
    for (const Stuk& stuk : std::as_const(opVolgorde)) {
        if (!banden.isEmpty() && stuk.boven < banden.last().second)
            banden.last().second = std::max(banden.last().second, stuk.onder);
        else
            banden.append({stuk.boven, stuk.onder});
    }
    QList<qreal> uit;
    for (const auto& [boven, onder] : std::as_const(banden))
        if (boven > 0 && boven >= m_heel)
            uit.append(boven);
    return uit;
}

// A piece belongs to the range its top lies in and is drawn whole, even past `tot`. Consecutive
// ranges that meet at positions from `snedes` therefore show each piece once and uncut.
void Afdrukopmaak::teken(QPainter& schilder, qreal van, qreal tot) const {
    for (const Lijst& lijst : m_lijsten) {
        // A frame from 0 to 300 drawn for the range 200 to 400 becomes a box 100 high at the
        // painter's origin.
        const qreal boven = std::max(lijst.rechthoek.top(), van);
        const qreal onder = std::min(lijst.rechthoek.bottom(), tot);
        if (onder <= boven)
            continue;
        // A cut frame closes at the cut, so that each piece stands framed on its page.
        const QRectF deel(lijst.rechthoek.left(), boven - van, lijst.rechthoek.width(), onder - boven);
        schilder.save();
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(QPen(lijst.kleur, 0.5));
        schilder.setBrush(Qt::NoBrush);
        schilder.drawRoundedRect(deel.adjusted(0.25, 0.25, -0.25, -0.25), lijst.straal, lijst.straal);
        schilder.restore();
    }
    // Pieces go over the frames and in the order they were added, so a background must be added
    // before the text on it.
    for (const Stuk& stuk : m_stukken) {
        if (stuk.boven < van || stuk.boven >= tot)
            continue;
        if (stuk.tekst) {
            schilder.setPen(stuk.kleur);
            stuk.tekst->lineAt(stuk.regel).draw(&schilder, stuk.plek - QPointF(0, van));
        } else if (stuk.isVorm) {
            schilder.save();
            schilder.setRenderHint(QPainter::Antialiasing);
            schilder.translate(0, -van);
            schilder.fillPath(stuk.pad, stuk.kleur);
            schilder.restore();
        } else {
            schilder.fillRect(stuk.vlak.translated(0, -van), stuk.kleur);
        }
    }
}

Afdrukopmaak Afdrukopmaak::voet(const QString& tekst, qsizetype pagina, qsizetype paginas, qreal breedte,
                                QPaintDevice* apparaat) {
    static const QColor voetinkt = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    constexpr qreal rijruimte = 8;
    Afdrukopmaak uit;
    const QString teller = u"Pagina "_s + QString::number(pagina) + u" van "_s + QString::number(paginas);
    // The counter is laid out first because its natural width limits the text at the left: a
    // counter 50 wide leaves 453 of 511.
    const Tekstvak rechts = zet(teller, letters(8), voetinkt, breedte, apparaat);
    const Tekstvak links = zet(tekst, letters(8), voetinkt,
                               std::max<qreal>(0, breedte - rijruimte - rechts.natuurlijk), apparaat);
    const qreal hoogte = std::max(links.hoogte, rechts.hoogte);
    // The lower of the two is centred against the higher: heights 20 and 10 put the second one at
    // 5.
    uit.tekst(links, QPointF(0, (hoogte - links.hoogte) / 2));
    uit.tekst(rechts, QPointF(breedte - rechts.natuurlijk, (hoogte - rechts.hoogte) / 2));
    return uit;
}
