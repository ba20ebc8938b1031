/*
 * Lays the timetable out as one page and draws it into a PDF. The constructor does all the
 * measuring: it walks down from the heading through a column per day, and stores card rectangles
 * and placed texts along with the page height. teken() only replays those two lists, so it can
 * draw without knowing the timetable. alsPdf() ties them together and has to lay out first,
 * because the page size depends on the height that comes out.
 */
#include "Tarsendo/Weekrooster/Roosterafdrukpagina.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Pdfschrijver.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Always the light appearance: black ink on white paper, whatever the screen shows.
const QColor inkt(Qt::black);
const QColor zwakkeInkt(0, 0, 0, 140); // the secondary level: black at 55 %
const QColor kaartvlak = QColor::fromRgbF(0.965f, 0.965f, 0.965f);
const QColor kaartrand = QColor::fromRgbF(0.86f, 0.86f, 0.86f);

constexpr qreal paginarand = 28;
constexpr qreal stapelruimte = 16;
constexpr qreal kolomruimte = 10;
constexpr qreal kaartruimte = 8;
constexpr qreal onderDagnaam = 2;
constexpr qreal kaartbinnenrand = 7;
constexpr qreal kaartregelruimte = 2;
constexpr qreal hoekstraal = 5;
constexpr qreal randdikte = 0.5;
constexpr qreal kleinsteTussenruimte = 4;
constexpr qreal koptussenruimte = 8;

constexpr int omloop = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
constexpr int omloopRechts = Qt::TextWordWrap | Qt::AlignRight | Qt::AlignTop;

// Only the first character changes: "maandag" becomes "Maandag".
QString metHoofdletter(const QString& tekst) {
    return tekst.isEmpty() ? tekst : tekst.left(1).toUpper() + tekst.mid(1);
}

} // namespace

// Three positions run downwards: y for the page, k for the column of one day and b for the text
// inside one card. Each helper answers the bottom of what it placed, from which the next item
// starts.
Roosterafdrukpagina::Roosterafdrukpagina(const Roosterafdruk& afdruk, QPaintDevice* apparaat) {
    // A text wrapped in the given width from (x, y); answers its bottom.
    auto zet = [&](qreal x, qreal y, qreal w, const QFont& letters, const QColor& kleur, const QString& tekst,
                   int vlaggen = omloop) {
        const QFontMetricsF maat(letters, apparaat);
        // The height of 1e6 leaves wrapping unlimited, so the result is the height the text needs
        // at width w. The stored box keeps the full w, which lets right-aligned text reach the
        // edge.
        const qreal h = maat.boundingRect(QRectF(0, 0, w, 1e6), vlaggen, tekst).height();
        m_teksten.append({QRectF(x, y, w, h), letters, kleur, tekst, vlaggen});
        return y + h;
    };
    // Two texts on one row, leading and trailing, on a shared first baseline; answers its bottom.
    auto rij = [&](qreal x, qreal y, qreal w, qreal tussen, const QFont& links, const QColor& linkskleur,
                   const QString& linkstekst, const QFont& rechts, const QColor& rechtskleur,
                   const QString& rechtstekst) {
        const QFontMetricsF l(links, apparaat);
        const QFontMetricsF r(rechts, apparaat);
        const qreal lb = std::min(l.horizontalAdvance(linkstekst), w);
        // The text with the smaller ascent starts lower. With ascents of 19 and 10 the second box
        // begins 9 further down, and the first lines share a baseline.
        const qreal basis = std::max(l.ascent(), r.ascent());
        const qreal onderL = zet(x, y + basis - l.ascent(), lb, links, linkskleur, linkstekst);
        // The leading text takes its natural width, at most w, and the trailing one wraps in what
        // remains. In a row of 786, a title 300 wide and a gap of 8 leave 478. The lower limit of
        // 0 covers a leading text that fills the row.
        const qreal rb = std::max<qreal>(0, w - lb - tussen);
        const qreal onderR =
            zet(x + w - rb, y + basis - r.ascent(), rb, rechts, rechtskleur, rechtstekst, omloopRechts);
        return std::max(onderL, onderR);
    };

    const qreal inhoud = breedte - 2 * paginarand;
    qreal y = rij(paginarand, paginarand, inhoud, koptussenruimte, Letters::systeem(20, QFont::DemiBold),
                  inkt, afdruk.titel, Letters::systeem(11), zwakkeInkt, afdruk.ondertitel);
    y += stapelruimte;

    const qsizetype aantal = afdruk.dagen.size();
    // Starts under the heading, so a timetable without days still yields a valid height.
    qreal onderste = y;
    if (aantal > 0) {
        // The check above keeps this from dividing by zero. Five days give (786 - 4 * 10) / 5 =
        // 149.2 per column, so the second column starts at 28 + 159.2 = 187.2.
        const qreal kolom = (inhoud - kolomruimte * qreal(aantal - 1)) / qreal(aantal);
        for (qsizetype i = 0; i < aantal; ++i) {
            const Roosterafdruk::Dag& dag = afdruk.dagen[i];
            const qreal x = paginarand + qreal(i) * (kolom + kolomruimte);
            qreal k =
                zet(x, y, kolom, Letters::systeem(13, QFont::DemiBold), inkt, metHoofdletter(dag.naam)) +
                onderDagnaam;
            for (const Roosterafdruk::Uur& uur : dag.uren) {
                // The gap comes before each card, the first included, so that one starts 2 + 8 =
                // 10 under the day's name.
                k += kaartruimte;
                const qreal bx = x + kaartbinnenrand;
                const qreal bw = kolom - 2 * kaartbinnenrand;
                qreal b = rij(bx, k + kaartbinnenrand, bw, kleinsteTussenruimte,
                              Letters::systeem(11, QFont::DemiBold), inkt, uur.tijd, Letters::systeem(9),
                              zwakkeInkt, uur.bezetting);
                if (uur.vak)
                    b = zet(bx, b + kaartregelruimte, bw, Letters::systeem(10, QFont::Medium), inkt,
                            *uur.vak);
                b = zet(bx, b + kaartregelruimte, bw, Letters::systeem(9), zwakkeInkt, uur.plaats);
                for (const QString& naam : uur.namen)
                    b = zet(bx, b + kaartregelruimte, bw, Letters::systeem(10), inkt, naam);
                if (uur.namen.isEmpty())
                    b = zet(bx, b + kaartregelruimte, bw, Letters::systeem(10), zwakkeInkt, u"nog vrij"_s);
                const qreal onder = b + kaartbinnenrand;
                // The card's height is known only after its texts are placed, so its rectangle is
                // added last. The separate lists still let teken() paint the cards underneath.
                m_kaarten.append(QRectF(x, k, kolom, onder - k));
                k = onder;
            }
            // The longest day decides how tall the page gets.
            onderste = std::max(onderste, k);
        }
        // The flexible space under the day row keeps its stack spacing.
        onderste += stapelruimte;
    }
    // A longest day ending at 700 gives 700 + 16 + 28 = 744. One ending at 500 gives 544, and the
    // minimum of 595 applies.
    m_hoogte = std::max(minimumHoogte, onderste + paginarand);
}

void Roosterafdrukpagina::teken(QPainter& schilder) const {
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.fillRect(QRectF(0, 0, breedte, m_hoogte), Qt::white);
    // The cards are filled before the texts are drawn, otherwise they would cover them.
    for (const QRectF& kaart : m_kaarten) {
        QPainterPath vlak;
        vlak.addRoundedRect(kaart, hoekstraal, hoekstraal);
        schilder.fillPath(vlak, kaartvlak);
        // The border lies inside the card's edge.
        const qreal half = randdikte / 2;
        QPainterPath lijn;
        lijn.addRoundedRect(kaart.adjusted(half, half, -half, -half), hoekstraal - half, hoekstraal - half);
        schilder.strokePath(lijn, QPen(kaartrand, randdikte));
    }
    for (const Tekst& tekst : m_teksten) {
        schilder.setFont(tekst.letters);
        schilder.setPen(tekst.kleur);
        // The same box, font and flags as in the measuring, so the lines break where the layout
        // expected them.
        schilder.drawText(tekst.vak, tekst.vlaggen, tekst.tekst);
    }
    schilder.restore();
}

std::optional<QByteArray> Roosterafdrukpagina::alsPdf(const Roosterafdruk& afdruk) {
    Pdfschrijver pdf(afdruk.titel);
    // Measured on the PDF's own device, as font metrics can differ from those of the screen.
    const Roosterafdrukpagina pagina(afdruk, &pdf.apparaat());
    if (!pdf.zetPagina(QSizeF(breedte, pagina.hoogte())))
        return std::nullopt;
    QPainter schilder;
    if (!schilder.begin(&pdf.apparaat()))
        return std::nullopt;
    pagina.teken(schilder);
    return pdf.sluit(schilder);
}
