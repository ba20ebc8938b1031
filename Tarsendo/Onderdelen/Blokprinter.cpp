/*
 * Turns three kinds of block lists into a paged PDF. Each public `pdf` gathers the keep-with-next
 * flags and hands `druk` a function that lays out the blocks with a visitor. `druk` runs that
 * function on the PDF's own device, has the measured heights divided over pages, and paints each
 * part and the footer. Heights, flags, cuts and layouts stay in block order, because a part refers
 * to its block by index. A failure to set the page, begin, add a page or close gives no PDF.
 */
#include "Tarsendo/Onderdelen/Blokprinter.h"

#include "Tarsendo/Onderdelen/Afdrukopmaak.h"
#include "Tarsendo/Onderdelen/Jaarplanzetter.h"
#include "Tarsendo/Onderdelen/Pdfschrijver.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// References only bind here; a copy could depend on the order in which statics of different source
// files are initialised.
const QColor& inkt = Afdrukopmaak::inkt;
const QColor& zwakkeInkt = Afdrukopmaak::zwakkeInkt;
const QColor kopregel = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
const QColor deelnemerregel = QColor::fromRgbF(0.9f, 0.9f, 0.9f);

constexpr qreal rijruimte = 8; // between the texts of a row with a flexible space
constexpr qreal regeldikte = 0.5;

using Tekstvak = Afdrukopmaak::Tekstvak;
using Opmaak = Afdrukopmaak;

QFont letters(qreal punten, QFont::Weight gewicht = QFont::Normal, qreal spatiering = 0) {
    return Afdrukopmaak::letters(punten, gewicht, spatiering);
}

Tekstvak zet(const QString& tekst, const QFont& f, const QColor& kleur, qreal breedte, QPaintDevice* apparaat,
             Qt::Alignment richting = Qt::AlignLeft) {
    return Afdrukopmaak::zet(tekst, f, kleur, breedte, apparaat, richting);
}

// The visitor for the blocks of a Toonmomentafdruk: std::visit picks the overload by the block's
// content, so a new kind of content does not compile until it has one here. The device is borrowed
// and must outlive the visitor; it is kept because each text is measured on it.
class Zetter {
public:
    explicit Zetter(QPaintDevice* apparaat) : m_apparaat(apparaat) {}

    Opmaak operator()(const Toonmomentkop& kop) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        // The year is measured before the title, which gets what is left. A year 60 wide starts at
        // 451 and leaves the title 511 - 8 - 60 = 443; the lower bound of 0 keeps the width from
        // going negative.
        const Tekstvak jaar = zet(kop.schooljaar, letters(11), zwakkeInkt, b, m_apparaat);
        const Tekstvak titel = zet(kop.titel, letters(22, QFont::DemiBold), inkt,
                                   std::max<qreal>(0, b - rijruimte - jaar.natuurlijk), m_apparaat);
        qreal y = uit.rij(0, {{titel, 0}, {jaar, b - jaar.natuurlijk}});
        if (!kop.gegevens.isEmpty()) {
            const Tekstvak gegevens = zet(kop.gegevens, letters(11), zwakkeInkt, b, m_apparaat);
            uit.tekst(gegevens, QPointF(0, y + 4));
            y += 4 + gegevens.hoogte;
        }
        // `y` is the bottom of the last text, with or without the details, so the rule lies 12
        // below it in both cases.
        uit.vlak(QRectF(0, y + 4 + 8, b, regeldikte), kopregel);
        return uit;
    }

    Opmaak operator()(const Afdrukkop& kop) const { return Afdrukopmaak::van(kop, m_apparaat); }

    Opmaak operator()(const Afdrukgrijs& grijs) const { return Afdrukopmaak::van(grijs, m_apparaat); }

    Opmaak operator()(const Deelnemerafdruk& afdruk) const {
        Opmaak uit;
        const Programmatekst::Deelnemer& d = afdruk.deelnemer;
        const qreal b = Blokprinter::breedte;
        // The name takes what it needs, but leaves the subject at least half the width.
        const QFont naamletters = letters(11.5, QFont::DemiBold);
        const QFont vakletters = letters(9.5);
        // Both texts are first set at full width just to learn their natural widths; the ones that
        // are drawn are set again below.
        const qreal naamNodig = zet(d.naam, naamletters, inkt, b, m_apparaat).natuurlijk;
        const qreal vakNodig = zet(d.vak, vakletters, zwakkeInkt, b, m_apparaat).natuurlijk;
        // A name of 400 beside a subject of 100 may take up to 405, so it keeps its 400 and the
        // subject starts at 406. With a subject of 300 the name is held to 255.5 and the subject
        // starts at 262, with 249 left.
        const qreal naamBreed = std::min(naamNodig, std::max(b - 6 - vakNodig, b / 2));
        const Tekstvak naam = zet(d.naam, naamletters, inkt, naamBreed, m_apparaat);
        const qreal vakX = std::ceil(naamBreed) + 6;
        const Tekstvak vak = zet(d.vak, vakletters, zwakkeInkt, std::max<qreal>(0, b - vakX), m_apparaat);
        qreal y = uit.rij(0, {{naam, 0}, {vak, vakX}});
        if (d.stukken.isEmpty()) {
            const Tekstvak leeg = zet(u"Nog geen programma"_s, letters(10), zwakkeInkt, b, m_apparaat);
            uit.tekst(leeg, QPointF(0, y + 3));
            y += 3 + leeg.hoogte;
        }
        // The numbers are right-aligned in 16 points, so their dots line up past nine, and the
        // pieces start at 22 and run to the right edge.
        for (qsizetype i = 0; i < d.stukken.size(); ++i) {
            const Tekstvak nummer =
                zet(QString::number(i + 1) + u'.', letters(10), zwakkeInkt, 16, m_apparaat, Qt::AlignRight);
            const Tekstvak stuk = zet(d.stukken[i], letters(10.5), inkt, b - 22, m_apparaat);
            // Kept apart from `y`, because the hold below must end inside the first row: one point
            // past its top is enough to tie that row to the name.
            const qreal begin = y + 3;
            y = uit.rij(begin, {{nummer, 0}, {stuk, 22}});
            if (i == 0)
                uit.houdSamenTot(begin + 1); // the name never stands alone at the foot of a page
        }
        // The height is set explicitly to end at the rule's lower edge: texts ending at 50 give a
        // height of 54 with the rule from 53.5 to 54.
        const qreal hoogte = y + 4;
        uit.vlak(QRectF(0, hoogte - regeldikte, b, regeldikte), deelnemerregel);
        uit.zetHoogte(hoogte);
        return uit;
    }

    Opmaak operator()(const Repetitieafdruk& afdruk) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        const Tekstvak dag = zet(afdruk.dag.dag, letters(11.5, QFont::DemiBold), inkt, b, m_apparaat);
        uit.tekst(dag, QPointF(0, 0));
        qreal y = dag.hoogte;
        // Times get a column of 84 and names start at 94, so names have 417 points and never run
        // under the times. Each row starts 3 below the end of the one before.
        for (const Repetitiedag::Uur& uur : afdruk.dag.uren) {
            const Tekstvak tijd = zet(uur.tijd, letters(10.5), inkt, 84, m_apparaat);
            const Tekstvak namen = zet(uur.namen, letters(10.5), inkt, b - 94, m_apparaat);
            y = uit.rij(y + 3, {{tijd, 0}, {namen, 94}});
        }
        return uit;
    }

private:
    QPaintDevice* m_apparaat;
};

// The same kind of visitor for the blocks of a lesson summary, which have a heading, notes and
// pieces of their own; the shared kinds go to `Afdrukopmaak::van` as in `Zetter`.
class Samenvattingzetter {
public:
    explicit Samenvattingzetter(QPaintDevice* apparaat) : m_apparaat(apparaat) {}

    Opmaak operator()(const Samenvattingafdruk::Kop& kop) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        const Tekstvak naam = zet(kop.naam, letters(22, QFont::DemiBold), inkt, b, m_apparaat);
        const Tekstvak periode = zet(kop.periode, letters(11), zwakkeInkt, b, m_apparaat);
        const Tekstvak zin = zet(kop.lessenzin, letters(11), zwakkeInkt, b, m_apparaat);
        qreal y = 0;
        // The last round has already added 4 below its text, so the rule after the loop lies 12
        // below the last line, as in the heading of `Zetter`.
        for (const Tekstvak* vak : {&naam, &periode, &zin}) {
            uit.tekst(*vak, QPointF(0, y));
            y += vak->hoogte + 4;
        }
        uit.vlak(QRectF(0, y + 8, b, regeldikte), kopregel);
        return uit;
    }

    Opmaak operator()(const Afdrukkop& kop) const { return Afdrukopmaak::van(kop, m_apparaat); }

    Opmaak operator()(const Afdrukgrijs& grijs) const { return Afdrukopmaak::van(grijs, m_apparaat); }

    Opmaak operator()(const Samenvattingafdruk::Notitie& notitie) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        const Tekstvak tekst = zet(notitie.tekst, letters(10.5), inkt, b, m_apparaat);
        const Tekstvak onder = zet(notitie.bijschrift, letters(8.5), zwakkeInkt, b, m_apparaat);
        uit.tekst(tekst, QPointF(0, 0));
        uit.tekst(onder, QPointF(0, tekst.hoogte + 1));
        return uit;
    }

    Opmaak operator()(const Samenvattingafdruk::Stuk& stuk) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        // The status is set in at most half the width, so that a long one leaves room for the
        // title. With a status 100 wide the title gets 403 and the status starts at 411.
        const Tekstvak status = zet(stuk.statusregel, letters(9), zwakkeInkt, b / 2, m_apparaat);
        const qreal kolom = std::max<qreal>(0, b - rijruimte - status.natuurlijk);
        const Tekstvak titel = zet(stuk.titel, letters(10.5, QFont::Medium), inkt, kolom, m_apparaat);
        const qreal onder = uit.rij(0, {{titel, 0}, {status, b - status.natuurlijk}});
        // Set in the title's column, so it stays clear of the status, and placed below the lower
        // of the row and the title.
        if (stuk.onderschrift)
            uit.tekst(zet(*stuk.onderschrift, letters(9), zwakkeInkt, kolom, m_apparaat),
                      QPointF(0, std::max(onder, titel.hoogte) + 1));
        return uit;
    }

private:
    QPaintDevice* m_apparaat;
};

} // namespace

std::optional<Pdfbestand> Blokprinter::pdf(const QList<Toonmomentafdruk::Blok>& blokken,
                                           const QString& voettekst) {
    // One flag for each block, in the same order, as `druk` passes them on beside the heights.
    QList<bool> bijVolgende;
    for (const Toonmomentafdruk::Blok& blok : blokken)
        bijVolgende.append(blok.bijVolgende);
    // The blocks are captured by reference, which holds because `druk` calls the function before
    // it returns and does not keep it.
    return druk(
        [&blokken](QPaintDevice* apparaat) {
            const Zetter zetter(apparaat);
            QList<Afdrukopmaak> opmaken;
            opmaken.reserve(blokken.size());
            for (const Toonmomentafdruk::Blok& blok : blokken)
                opmaken.append(std::visit(zetter, blok.inhoud));
            return opmaken;
        },
        bijVolgende, voettekst);
}

std::optional<Pdfbestand> Blokprinter::pdf(const QList<Jaarplanafdruk::Blok>& blokken,
                                           const QString& voettekst) {
    QList<bool> bijVolgende;
    for (const Jaarplanafdruk::Blok& blok : blokken)
        bijVolgende.append(blok.bijVolgende);
    return druk(
        [&blokken](QPaintDevice* apparaat) {
            // Made inside the function, since the device to measure on exists only once `druk` has
            // set up the PDF.
            const Jaarplanzetter zetter(apparaat);
            QList<Afdrukopmaak> opmaken;
            opmaken.reserve(blokken.size());
            for (const Jaarplanafdruk::Blok& blok : blokken)
                opmaken.append(std::visit(zetter, blok.inhoud));
            return opmaken;
        },
        bijVolgende, voettekst);
}

std::optional<Pdfbestand> Blokprinter::pdf(const QList<Samenvattingafdruk::Blok>& blokken,
                                           const QString& voettekst) {
    QList<bool> bijVolgende;
    for (const Samenvattingafdruk::Blok& blok : blokken)
        bijVolgende.append(blok.bijVolgende);
    return druk(
        [&blokken](QPaintDevice* apparaat) {
            // Only the visitor differs from the other two; paging, footer and failures are handled
            // alike in `druk`.
            const Samenvattingzetter zetter(apparaat);
            QList<Afdrukopmaak> opmaken;
            opmaken.reserve(blokken.size());
            for (const Samenvattingafdruk::Blok& blok : blokken)
                opmaken.append(std::visit(zetter, blok.inhoud));
            return opmaken;
        },
        bijVolgende, voettekst);
}

// Takes a function rather than finished layouts, because they can be made only after the device
// exists and its page has been set.
std::optional<Pdfbestand> Blokprinter::druk(const std::function<QList<Afdrukopmaak>(QPaintDevice*)>& zet,
                                            const QList<bool>& bijVolgende, const QString& voettekst) {
    Pdfschrijver pdf(voettekst);
    if (!pdf.zetPagina(QSizeF(paginabreedte, paginahoogte)))
        return std::nullopt;

    // Measured on the device they are drawn on, so that the lines break where they will be printed.
    const QList<Afdrukopmaak> opmaken = zet(&pdf.apparaat());
    QList<qreal> hoogtes;
    QList<QList<qreal>> snedes;
    for (const Afdrukopmaak& opmaak : opmaken) {
        hoogtes.append(opmaak.hoogte());
        // Only a block taller than a page is asked where it may be cut. The others add an empty
        // list, which keeps the lists in step with the block indexes.
        snedes.append(opmaak.hoogte() > Toonmomentafdruk::bladhoogte ? opmaak.snedes() : QList<qreal>());
    }
    const QList<QList<Toonmomentafdruk::Deel>> paginas =
        Toonmomentafdruk::verdeel(hoogtes, bijVolgende, snedes);

    // Declared after `pdf`, so that on an early return the painter is destroyed before the device
    // it paints on.
    QPainter schilder;
    if (!schilder.begin(&pdf.apparaat()))
        return std::nullopt;
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        // Beginning the painter already opened the first page, so three pages need two calls.
        if (p > 0 && !pdf.apparaat().newPage()) {
            schilder.end();
            return std::nullopt;
        }
        qreal y = boven;
        for (const Toonmomentafdruk::Deel& deel : paginas[p]) {
            // Each part is moved from the page's own origin; without the save and restore the
            // shifts would add up.
            schilder.save();
            schilder.translate(links, y);
            opmaken[deel.blok].teken(schilder, deel.van, deel.tot);
            schilder.restore();
            // Moves on by the part's own height, not the block's: a part from 700 to 850 takes 150
            // plus the room between blocks.
            y += deel.tot - deel.van + Toonmomentafdruk::tussenruimte;
        }
        // Made anew for each page, as it carries the page number, counted from 1, and the total,
        // which is known only after the division.
        const Afdrukopmaak voet =
            Afdrukopmaak::voet(voettekst, p + 1, paginas.size(), breedte, &pdf.apparaat());
        schilder.save();
        schilder.translate(links, voetBoven);
        voet.teken(schilder, 0, voet.hoogte() + 1);
        schilder.restore();
    }
    // The painter is handed over still active; it is not ended here first.
    const std::optional<QByteArray> data = pdf.sluit(schilder);
    if (!data)
        return std::nullopt;
    return Pdfbestand{*data};
}
