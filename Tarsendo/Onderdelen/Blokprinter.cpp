#include "Tarsendo/Onderdelen/Blokprinter.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Pdfschrijver.h"

#include <QLocale>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Always the light appearance: black ink on white paper.
const QColor inkt(Qt::black);
const QColor zwakkeInkt(0x6e, 0x6e, 0x73); // secondary text, the grey of the copied programme
const QColor kopregel = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
const QColor deelnemerregel = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
const QColor voetinkt = QColor::fromRgbF(0.5f, 0.5f, 0.5f);

constexpr qreal rijruimte = 8; // between the texts of a row with a flexible space
constexpr qreal regeldikte = 0.5;

QFont letters(qreal punten, QFont::Weight gewicht = QFont::Normal, qreal spatiering = 0) {
    QFont f = Letters::systeem(punten, gewicht);
    f.setPointSizeF(punten); // the printer's device has 72 dpi: one point is one unit
    if (spatiering != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spatiering);
    return f;
}

// One text laid out in a width, its lines from y 0 down.
struct Tekstvak {
    std::shared_ptr<QTextLayout> opmaak;
    QColor kleur;
    qreal hoogte = 0;
    qreal natuurlijk = 0; // the widest line
    qreal eersteStijging = 0;
};

Tekstvak zet(QString tekst, const QFont& f, const QColor& kleur, qreal breedte, QPaintDevice* apparaat,
             Qt::Alignment richting = Qt::AlignLeft) {
    // Newlines typed in a record become line breaks; the text is never read as markup.
    tekst.replace(u'\n', QChar::LineSeparator);
    auto opmaak = std::make_shared<QTextLayout>(tekst, f, apparaat);
    QTextOption optie(richting);
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opmaak->setTextOption(optie);
    opmaak->setCacheEnabled(true);
    Tekstvak vak{opmaak, kleur};
    opmaak->beginLayout();
    for (QTextLine regel = opmaak->createLine(); regel.isValid(); regel = opmaak->createLine()) {
        regel.setLineWidth(breedte);
        regel.setPosition(QPointF(0, vak.hoogte));
        vak.hoogte += regel.height();
        vak.natuurlijk = std::max(vak.natuurlijk, regel.naturalTextWidth());
    }
    opmaak->endLayout();
    vak.eersteStijging = opmaak->lineCount() > 0 ? opmaak->lineAt(0).ascent() : 0;
    return vak;
}

// What a block draws, line by line, so that a block taller than a page can be cut between lines.
class Opmaak {
public:
    struct Stuk {
        qreal boven = 0;
        qreal onder = 0;
        std::shared_ptr<QTextLayout> tekst; // a line of it, else the rectangle
        int regel = -1;
        QPointF plek;
        QRectF vlak;
        QColor kleur;
    };

    void tekst(const Tekstvak& vak, QPointF plek) {
        for (int i = 0; i < vak.opmaak->lineCount(); ++i) {
            const QTextLine regel = vak.opmaak->lineAt(i);
            const qreal y = plek.y() + regel.y();
            m_stukken.append({y, y + regel.height(), vak.opmaak, i, plek, {}, vak.kleur});
        }
        m_hoogte = std::max(m_hoogte, plek.y() + vak.hoogte);
    }

    void vlak(const QRectF& rechthoek, const QColor& kleur) {
        m_stukken.append({rechthoek.top(), rechthoek.bottom(), nullptr, -1, {}, rechthoek, kleur});
        m_hoogte = std::max(m_hoogte, rechthoek.bottom());
    }

    // Texts on one row aligned on their first baselines, from y down; answers the row's bottom.
    qreal rij(qreal y, const QList<std::pair<Tekstvak, qreal>>& vakken) {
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

    void zetHoogte(qreal hoogte) { m_hoogte = std::max(m_hoogte, hoogte); }
    qreal hoogte() const { return m_hoogte; }

    // Where the block may be cut when it is taller than a page: the tops of its lines, where no line
    // crosses, from `heel` on (what lies above stays together).
    QList<qreal> snedes() const {
        QList<std::pair<qreal, qreal>> banden;
        QList<Stuk> opVolgorde = m_stukken;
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

    void houdSamenTot(qreal y) { m_heel = y; }

    // Draws the stukken that start in [van, tot) with y `van` at the painter's origin.
    void teken(QPainter& schilder, qreal van, qreal tot) const {
        for (const Stuk& stuk : m_stukken) {
            if (stuk.boven < van || stuk.boven >= tot)
                continue;
            if (stuk.tekst) {
                schilder.setPen(stuk.kleur);
                stuk.tekst->lineAt(stuk.regel).draw(&schilder, stuk.plek - QPointF(0, van));
            } else {
                schilder.fillRect(stuk.vlak.translated(0, -van), stuk.kleur);
            }
        }
    }

private:
    QList<Stuk> m_stukken;
    qreal m_hoogte = 0;
    qreal m_heel = 0;
};

class Zetter {
public:
    explicit Zetter(QPaintDevice* apparaat) : m_apparaat(apparaat) {}

    Opmaak operator()(const Toonmomentkop& kop) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        const Tekstvak jaar = zet(kop.schooljaar, letters(11), zwakkeInkt, b, m_apparaat);
        const Tekstvak titel = zet(kop.titel, letters(22, QFont::DemiBold), inkt,
                                   std::max<qreal>(0, b - rijruimte - jaar.natuurlijk), m_apparaat);
        qreal y = uit.rij(0, {{titel, 0}, {jaar, b - jaar.natuurlijk}});
        if (!kop.gegevens.isEmpty()) {
            const Tekstvak gegevens = zet(kop.gegevens, letters(11), zwakkeInkt, b, m_apparaat);
            uit.tekst(gegevens, QPointF(0, y + 4));
            y += 4 + gegevens.hoogte;
        }
        uit.vlak(QRectF(0, y + 4 + 8, b, regeldikte), kopregel);
        return uit;
    }

    Opmaak operator()(const Afdrukkop& kop) const {
        Opmaak uit;
        const QLocale nl(QLocale::Dutch, QLocale::Belgium);
        QList<std::pair<Tekstvak, qreal>> vakken{
            {zet(nl.toUpper(kop.titel), letters(10, QFont::DemiBold, 0.8), inkt, Blokprinter::breedte,
                 m_apparaat),
             0}};
        if (kop.aantal && *kop.aantal >= 1) {
            const qreal x = vakken.first().first.natuurlijk + 6;
            vakken.append({zet(nl.toString(*kop.aantal), letters(9), zwakkeInkt,
                               std::max<qreal>(0, Blokprinter::breedte - x), m_apparaat),
                           x});
        }
        uit.rij(10, vakken);
        return uit;
    }

    Opmaak operator()(const Afdrukgrijs& grijs) const {
        Opmaak uit;
        uit.tekst(zet(grijs.tekst, letters(10), zwakkeInkt, Blokprinter::breedte, m_apparaat), QPointF(0, 0));
        return uit;
    }

    Opmaak operator()(const Deelnemerafdruk& afdruk) const {
        Opmaak uit;
        const Programmatekst::Deelnemer& d = afdruk.deelnemer;
        const qreal b = Blokprinter::breedte;
        // The name takes what it needs, but leaves the subject at least half the width.
        const QFont naamletters = letters(11.5, QFont::DemiBold);
        const QFont vakletters = letters(9.5);
        const qreal naamNodig = zet(d.naam, naamletters, inkt, b, m_apparaat).natuurlijk;
        const qreal vakNodig = zet(d.vak, vakletters, zwakkeInkt, b, m_apparaat).natuurlijk;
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
        for (qsizetype i = 0; i < d.stukken.size(); ++i) {
            const Tekstvak nummer =
                zet(QString::number(i + 1) + u'.', letters(10), zwakkeInkt, 16, m_apparaat, Qt::AlignRight);
            const Tekstvak stuk = zet(d.stukken[i], letters(10.5), inkt, b - 22, m_apparaat);
            const qreal begin = y + 3;
            y = uit.rij(begin, {{nummer, 0}, {stuk, 22}});
            if (i == 0)
                uit.houdSamenTot(begin + 1); // the name never stands alone at the foot of a page
        }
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
        for (const Repetitiedag::Uur& uur : afdruk.dag.uren) {
            const Tekstvak tijd = zet(uur.tijd, letters(10.5), inkt, 84, m_apparaat);
            const Tekstvak namen = zet(uur.namen, letters(10.5), inkt, b - 94, m_apparaat);
            y = uit.rij(y + 3, {{tijd, 0}, {namen, 94}});
        }
        return uit;
    }

    Opmaak voet(const QString& tekst, qsizetype pagina, qsizetype paginas) const {
        Opmaak uit;
        const qreal b = Blokprinter::breedte;
        const QString teller = u"Pagina "_s + QString::number(pagina) + u" van "_s + QString::number(paginas);
        const Tekstvak rechts = zet(teller, letters(8), voetinkt, b, m_apparaat);
        const Tekstvak links = zet(tekst, letters(8), voetinkt,
                                   std::max<qreal>(0, b - rijruimte - rechts.natuurlijk), m_apparaat);
        const qreal hoogte = std::max(links.hoogte, rechts.hoogte);
        uit.tekst(links, QPointF(0, (hoogte - links.hoogte) / 2));
        uit.tekst(rechts, QPointF(b - rechts.natuurlijk, (hoogte - rechts.hoogte) / 2));
        return uit;
    }

private:
    QPaintDevice* m_apparaat;
};

} // namespace

std::optional<Pdfbestand> Blokprinter::pdf(const QList<Toonmomentafdruk::Blok>& blokken,
                                           const QString& voettekst) {
    Pdfschrijver pdf(voettekst);
    if (!pdf.zetPagina(QSizeF(paginabreedte, paginahoogte)))
        return std::nullopt;

    const Zetter zetter(&pdf.apparaat());
    QList<Opmaak> opmaken;
    opmaken.reserve(blokken.size());
    for (const Toonmomentafdruk::Blok& blok : blokken)
        opmaken.append(std::visit(zetter, blok.inhoud));

    QList<qreal> hoogtes;
    QList<bool> bijVolgende;
    QList<QList<qreal>> snedes;
    for (qsizetype i = 0; i < blokken.size(); ++i) {
        hoogtes.append(opmaken[i].hoogte());
        bijVolgende.append(blokken[i].bijVolgende);
        snedes.append(opmaken[i].hoogte() > Toonmomentafdruk::bladhoogte ? opmaken[i].snedes()
                                                                         : QList<qreal>());
    }
    const QList<QList<Toonmomentafdruk::Deel>> paginas =
        Toonmomentafdruk::verdeel(hoogtes, bijVolgende, snedes);

    QPainter schilder;
    if (!schilder.begin(&pdf.apparaat()))
        return std::nullopt;
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        if (p > 0 && !pdf.apparaat().newPage())
            return std::nullopt;
        qreal y = boven;
        for (const Toonmomentafdruk::Deel& deel : paginas[p]) {
            schilder.save();
            schilder.translate(links, y);
            opmaken[deel.blok].teken(schilder, deel.van, deel.tot);
            schilder.restore();
            y += deel.tot - deel.van + Toonmomentafdruk::tussenruimte;
        }
        const Opmaak voet = zetter.voet(voettekst, p + 1, paginas.size());
        schilder.save();
        schilder.translate(links, voetBoven);
        voet.teken(schilder, 0, voet.hoogte() + 1);
        schilder.restore();
    }
    const std::optional<QByteArray> data = pdf.sluit(schilder);
    if (!data)
        return std::nullopt;
    return Pdfbestand{*data};
}
