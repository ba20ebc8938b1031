/*
 * Turns the blocks of a year plan into drawing instructions, one operator() for each kind of
 * block. Each measures its texts with Afdrukopmaak::zet, places them in an Afdrukopmaak and
 * carries a running y downwards, starting from the bottom that rij returns. On a row with a
 * right-hand text, that text is measured first, because its natural width decides how much is left
 * for the text on the left. The helpers at the top supply the colours, the fonts and the two
 * vector shapes.
 */
#include "Tarsendo/Onderdelen/Jaarplanzetter.h"

#include <QPainterPathStroker>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Tekstvak = Afdrukopmaak::Tekstvak;

// Bound as references, so the inks shared with the other print layouts are not copied here.
const QColor& inkt = Afdrukopmaak::inkt;
const QColor& zwakkeInkt = Afdrukopmaak::zwakkeInkt;
const QColor kopregel = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
const QColor itemrand = QColor::fromRgbF(0.82f, 0.82f, 0.82f);
const QColor balkgrond = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
const QColor groen = QColor::fromRgbF(0.2f, 0.55f, 0.3f);
const QColor statusgroen = QColor::fromRgbF(0.2f, 0.45f, 0.28f);
const QColor openCirkel = QColor::fromRgbF(0.6f, 0.6f, 0.6f);
const QColor onbehandeld = QColor::fromRgbF(0.55f, 0.55f, 0.55f);

constexpr qreal b = Afdrukopmaak::breedte;
// The least gap between a left-hand text and the right-hand text on the same row.
constexpr qreal rijruimte = 8;

QFont letters(qreal punten, QFont::Weight gewicht = QFont::Normal) {
    return Afdrukopmaak::letters(punten, gewicht);
}

// A text on one line however long, as codes are never wrapped.
constexpr qreal eenRegel = 100000;

// One character, but two UTF-16 units in a QString, so replacing it with a single unit shifts
// every later position in the text.
const QString paperclip = u"\U0001F4CE"_s;

// A paper clip standing on the baseline at `voet`, about 3.2 wide and 7.5 high.
QPainterPath paperclipVorm(QPointF voet) {
    // One unbroken line: down into the small inner bend, up and over the top, then down round the
    // wide outer bend and up on the left. Positive y runs downwards, so a sweep of -180 from angle
    // 0 passes through the bottom and the same sweep from 180 passes over the top. The lowest
    // point lies 0.5 below the baseline.
    const qreal x = voet.x();
    const qreal onder = voet.y() + 0.5;
    QPainterPath lijn;
    lijn.moveTo(x + 2.4, onder - 5.0);
    lijn.lineTo(x + 2.4, onder - 1.6);
    lijn.arcTo(QRectF(x + 0.8, onder - 2.4, 1.6, 1.6), 0, -180);
    lijn.lineTo(x + 0.8, onder - 6.2);
    lijn.arcTo(QRectF(x + 0.8, onder - 7.6, 2.4, 2.4), 180, -180);
    lijn.lineTo(x + 3.2, onder - 1.2);
    lijn.arcTo(QRectF(x, onder - 2.8, 3.2, 2.8), 0, -180);
    lijn.lineTo(x, onder - 5.2);
    QPainterPathStroker pen;
    pen.setWidth(0.7);
    pen.setCapStyle(Qt::RoundCap);
    // The stroke is returned as an outline, because vorm takes a shape with one colour and no pen.
    return pen.createStroke(lijn);
}

// A radius of half the height makes both ends full half circles, provided the box is at least as
// wide as it is high.
QPainterPath capsule(const QRectF& vak) {
    QPainterPath pad;
    pad.addRoundedRect(vak, vak.height() / 2, vak.height() / 2);
    return pad;
}

} // namespace

Afdrukopmaak Jaarplanzetter::operator()(const Jaarplankop& kop) const {
    Afdrukopmaak uit;
    const Tekstvak jaar = Afdrukopmaak::zet(kop.schooljaar, letters(11), zwakkeInkt, b, m_apparaat);
    // The kind gets what the school year leaves, less the gap. The lower bound of 0 keeps a very
    // wide year from giving a negative width.
    const Tekstvak soort = Afdrukopmaak::zet(kop.soort, letters(22, QFont::DemiBold), inkt,
                                             std::max<qreal>(0, b - rijruimte - jaar.natuurlijk), m_apparaat);
    qreal y = uit.rij(0, {{soort, 0}, {jaar, b - jaar.natuurlijk}});
    const Tekstvak naam = Afdrukopmaak::zet(kop.leerling, letters(15, QFont::Medium), inkt, b, m_apparaat);
    uit.tekst(naam, QPointF(0, y + 4));
    y += 4 + naam.hoogte;
    if (!kop.gegevens.isEmpty()) {
        const Tekstvak gegevens = Afdrukopmaak::zet(kop.gegevens, letters(10), zwakkeInkt, b, m_apparaat);
        uit.tekst(gegevens, QPointF(0, y + 4));
        y += 4 + gegevens.hoogte;
    }
    // The rule lies 12 below the last text: with y at 60 it runs from 72 to 72.5.
    uit.vlak(QRectF(0, y + 4 + 8, b, 0.5), kopregel);
    return uit;
}

// Lays the item out from top to bottom inside a margin of 10 on all sides. Labels start at 10 and
// contents at 10 + 92 + 10 = 112, and both title row and contents end at b - 10. The border comes
// last, since only then is the height known.
Afdrukopmaak Jaarplanzetter::operator()(const Itemafdruk& item) const {
    Afdrukopmaak uit;
    constexpr qreal rand = 10;
    constexpr qreal binnen = b - 2 * rand;
    constexpr qreal labelbreedte = 92;
    constexpr qreal inhoudX = rand + labelbreedte + 10;
    constexpr qreal inhoudBreedte = binnen - labelbreedte - 10;

    const Tekstvak periode =
        Afdrukopmaak::zet(item.periode, letters(9.5), zwakkeInkt, binnen / 2, m_apparaat);
    // Without a period no gap is reserved either, and the title may use the full inner width.
    const qreal periodeBreed = item.periode.isEmpty() ? 0 : periode.natuurlijk + rijruimte;
    const Tekstvak titel = Afdrukopmaak::zet(item.titel, letters(12, QFont::DemiBold), inkt,
                                             std::max<qreal>(0, binnen - periodeBreed), m_apparaat);
    QList<std::pair<Tekstvak, qreal>> kop{{titel, rand}};
    if (!item.periode.isEmpty())
        kop.append({periode, rand + binnen - periode.natuurlijk});
    qreal y = uit.rij(rand, kop);
    // Below the title the item may be cut; the title never stands alone at the foot of a page.
    uit.houdSamenTot(y + 6 + 1);

    // Adds one labelled part, 6 below the previous one. The callback places both label and content
    // and returns the bottom of the content; y then moves to the lower of the two bottoms. With y
    // at 40 and a label 11 high, content ending at 52 gives 57, and content ending at 70 gives 70.
    const auto gelabeld = [&](const QString& label, const auto& inhoud) {
        const Tekstvak labelvak =
            Afdrukopmaak::zet(label, letters(8.5), zwakkeInkt, labelbreedte, m_apparaat);
        y = std::max(y + 6 + labelvak.hoogte, inhoud(y + 6, labelvak));
    };
    if (!item.doelen.isEmpty()) {
        gelabeld(u"Leerplandoelen"_s, [&](qreal boven, const Tekstvak& label) {
            qreal rijY = boven;
            qreal onder = boven;
            for (qsizetype i = 0; i < item.doelen.size(); ++i) {
                const Itemafdruk::Doel& doel = item.doelen[i];
                const Tekstvak code =
                    Afdrukopmaak::zet(doel.code, letters(9, QFont::Medium), inkt, eenRegel, m_apparaat);
                // Codes up to 24 wide share one text column; a wider code pushes only its own text
                // aside. A code of 20 puts the text at 112 + 24 + 6 = 142, a code of 40 at 158.
                const qreal tekstX = inhoudX + std::max<qreal>(24, code.natuurlijk) + 6;
                const Tekstvak tekst = Afdrukopmaak::zet(
                    doel.tekst, letters(9.5), inkt, std::max<qreal>(0, rand + binnen - tekstX), m_apparaat);
                QList<std::pair<Tekstvak, qreal>> rij{{code, inhoudX}, {tekst, tekstX}};
                // The label joins the first goal's row instead of being placed apart, so rij lines
                // the three texts up together.
                if (i == 0)
                    rij.prepend({label, rand});
                onder = uit.rij(rijY, rij);
                // The gap of 2 goes into the next row's start only, so the bottom that is returned
                // has no gap after the last goal.
                rijY = onder + 2;
            }
            return onder;
        });
    }
    const auto tekstrij = [&](const QString& label, const QString& tekst) {
        // An empty field leaves y alone, so it takes neither a label nor a gap.
        if (tekst.isEmpty())
            return;
        gelabeld(label, [&](qreal boven, const Tekstvak& labelvak) {
            const Tekstvak vak = Afdrukopmaak::zet(tekst, letters(9.5), inkt, inhoudBreedte, m_apparaat);
            return uit.rij(boven, {{labelvak, rand}, {vak, inhoudX}});
        });
    };
    tekstrij(u"Werkvormen & materialen"_s, item.werkvormen);
    tekstrij(u"Vrij veld"_s, item.vrijVeld);

    const qreal hoogte = y + rand;
    uit.lijst(QRectF(0, 0, b, hoogte), 5, itemrand);
    // Set explicitly, so that the bottom margin counts as part of the block.
    uit.zetHoogte(hoogte);
    return uit;
}

Afdrukopmaak Jaarplanzetter::operator()(const Dekkingafdruk& dekking) const {
    Afdrukopmaak uit;
    const Tekstvak bron = Afdrukopmaak::zet(dekking.doelenbron, letters(9), zwakkeInkt, b / 2, m_apparaat);
    const Tekstvak tel = Afdrukopmaak::zet(dekking.telregel(), letters(11, QFont::Medium), inkt,
                                           std::max<qreal>(0, b - rijruimte - bron.natuurlijk), m_apparaat);
    qreal y = uit.rij(0, {{tel, 0}, {bron, b - bron.natuurlijk}});
    if (dekking.eigenFormulering) {
        const Tekstvak noot =
            Afdrukopmaak::zet(Dekkingafdruk::voetnoot, letters(8.5), zwakkeInkt, b, m_apparaat);
        uit.tekst(noot, QPointF(0, y + 5));
        y += 5 + noot.hoogte;
    }
    const QRectF balk(0, y + 5, b, 4);
    uit.vorm(capsule(balk), balkgrond);
    // The filled part is at least as wide as the bar is high, 4, so that a tiny share still shows
    // as a round dot instead of a distorted capsule. A share of 0 draws no green at all.
    if (dekking.deel() > 0)
        uit.vorm(capsule(QRectF(balk.topLeft(),
                                QSizeF(std::max(balk.height(), b * dekking.deel()), balk.height()))),
                 groen);
    return uit;
}

Afdrukopmaak Jaarplanzetter::operator()(const Rubriekkop& kop) const {
    Afdrukopmaak uit;
    const Tekstvak teller = Afdrukopmaak::zet(kop.teller(), letters(9), zwakkeInkt, b, m_apparaat);
    const Tekstvak naam =
        Afdrukopmaak::zet(kop.naam, letters(10.5, QFont::DemiBold), inkt,
                          std::max<qreal>(0, b - rijruimte - teller.natuurlijk), m_apparaat);
    // The row starts at 6, which keeps the heading clear of the block above.
    const qreal y = uit.rij(6, {{naam, 0}, {teller, b - teller.natuurlijk}});
    if (kop.specifiek)
        uit.tekst(Afdrukopmaak::zet(Rubriekkop::specifiekeUitleg, letters(8.5), zwakkeInkt, b, m_apparaat),
                  QPointF(0, y + 2));
    return uit;
}

Afdrukopmaak Jaarplanzetter::operator()(const Doelafdruk& doel) const {
    Afdrukopmaak uit;
    constexpr qreal teken = 9;
    const Tekstvak code = Afdrukopmaak::zet(doel.code, letters(9, QFont::Medium), inkt, eenRegel, m_apparaat);
    // The text starts at 9 + 6 + 26 + 6 = 47 for codes up to 26 wide, so the goals line up below
    // each other; a code of 40 moves its own text to 61.
    const qreal tekstX = teken + 6 + std::max<qreal>(26, code.natuurlijk) + 6;
    const qreal tekstBreedte = std::max<qreal>(0, b - tekstX);
    const Tekstvak tekst = Afdrukopmaak::zet(doel.tekst, letters(9.5), inkt, tekstBreedte, m_apparaat);
    const qreal y = uit.rij(0, {{code, teken + 6}, {tekst, tekstX}});
    // No installed font draws the paper clip in a PDF (only as a colour bitmap): a vector clip takes
    // its place, in the room of an en space.
    QString statustekst = doel.status();
    // The search below must run on this replaced string, as it is the one that is laid out and its
    // positions differ from those in doel.status().
    statustekst.replace(paperclip, QString(QChar(0x2002)));
    const QColor statuskleur = doel.gedekt() ? statusgroen : onbehandeld;
    const Tekstvak status =
        Afdrukopmaak::zet(statustekst, letters(8.5), statuskleur, tekstBreedte, m_apparaat);
    const QPointF statusplek(tekstX, y + 1);
    uit.tekst(status, statusplek);
    for (qsizetype i = statustekst.indexOf(QChar(0x2002)); i >= 0;
         i = statustekst.indexOf(QChar(0x2002), i + 1)) {
        // The status may wrap, so each clip is placed from the line that holds its en space: x
        // from the cursor position, the baseline from the line's top plus its ascent.
        const QTextLine regel = status.opmaak->lineForTextPosition(int(i));
        if (!regel.isValid())
            continue;
        const qreal x = statusplek.x() + regel.cursorToX(int(i));
        const qreal basislijn = statusplek.y() + regel.y() + regel.ascent();
        uit.vorm(paperclipVorm(QPointF(x + 0.6, basislijn)), statuskleur);
    }

    // The symbol sits on the first baseline, as a glyph of the row would.
    const qreal basis = std::max(code.eersteStijging, tekst.eersteStijging);
    // The circle reaches 1 below the baseline: with the baseline at 10 it runs from 2 to 11.
    const QRectF cirkel(0, basis - teken + 1, teken, teken);
    QPainterPath rond;
    rond.addEllipse(cirkel);
    if (doel.gedekt()) {
        QPainterPath vink;
        vink.moveTo(cirkel.left() + 2.3, cirkel.center().y() + 0.2);
        vink.lineTo(cirkel.left() + 3.9, cirkel.center().y() + 1.8);
        vink.lineTo(cirkel.right() - 2.2, cirkel.top() + 2.9);
        QPainterPathStroker pen;
        pen.setWidth(1.2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // The tick is cut out of the disc, not painted over it, so the page shows through.
        uit.vorm(rond.subtracted(pen.createStroke(vink)), groen);
    } else {
        QPainterPathStroker pen;
        pen.setWidth(0.9);
        QPainterPath ring;
        // Inset by half the pen width of 0.9, so the ring's outer edge has the same diameter of 9
        // as the green disc.
        ring.addEllipse(cirkel.adjusted(0.45, 0.45, -0.45, -0.45));
        uit.vorm(pen.createStroke(ring), openCirkel);
    }
    return uit;
}
