/*
 * Paints cell text on one line and makes the labels and tool tips that show text literally. Both
 * drawing functions end in `teken`, which takes its shortened text from a cache per thread, keyed
 * by font, text and width.
 */
#include "Tarsendo/Bibliotheek/Celtekst.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>

#include <utility>

namespace {

// Eliding lays the whole text out; a table draws the same texts at the same widths at every paint,
// so each font keeps what it made.
struct Ingekort {
    QFont letters;
    QHash<std::pair<QString, qreal>, QString> teksten;
};

// The reference points into the cache and holds until the next insert or clear; `teken` uses it at
// once.
const QString& ingekort(const QString& tekst, const QFont& letters, qreal breedte) {
    thread_local QList<Ingekort> perLetter;
    auto plek = std::find_if(perLetter.begin(), perLetter.end(),
                             [&](const Ingekort& i) { return i.letters == letters; });
    // Appending can move the list's elements, so `plek` is taken again afterwards.
    if (plek == perLetter.end()) {
        perLetter.append({letters, {}});
        plek = perLetter.end() - 1;
    }
    QHash<std::pair<QString, qreal>, QString>& teksten = plek->teksten;
    const std::pair sleutel{tekst, breedte};
    if (const auto gevonden = teksten.constFind(sleutel); gevonden != teksten.cend())
        return *gevonden;
    // Only this font's texts are dropped; they fill up again as cells are painted.
    if (teksten.size() >= 8192) // the widths of a column being dragged could grow it without end
        teksten.clear();
    QString regel = tekst;
    // A line break would otherwise count in the eliding of what is drawn as a single line.
    regel.replace(u'\n', u' ');
    return *teksten.insert(sleutel, QFontMetricsF(letters).elidedText(regel, Qt::ElideRight, breedte));
}

} // namespace

void Celtekst::teken(QPainter& schilder, const QRectF& vak, const QString& tekst, const QFont& letters,
                     const QColor& inkt, bool gekozen, Qt::Alignment richting) {
    schilder.setFont(letters);
    schilder.setPen(gekozen ? Tabelstijl::gekozenInkt() : inkt);
    schilder.drawText(vak, richting | Qt::AlignVCenter | Qt::TextSingleLine,
                      ingekort(tekst, letters, vak.width()));
}

void Celtekst::tekenOfStreep(QPainter& schilder, const QRectF& vak, const QString& tekst,
                             const QFont& letters, const QColor& inkt, bool gekozen, Qt::Alignment richting) {
    if (tekst.isEmpty())
        teken(schilder, vak, streep.toString(), letters, Palet::tertiair(), gekozen, richting);
    else
        teken(schilder, vak, tekst, letters, inkt, gekozen, richting);
}

QLabel* Celtekst::label(const QString& tekst, const QFont& letters, const QColor& inkt) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    label->setFont(letters);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, inkt);
    label->setPalette(palet);
    return label;
}

// Qt guesses whether a tool tip is markup. A text such as `<b>Sonate</b>` is escaped and wrapped
// in a paragraph, so the tags appear as typed; `pre-wrap` keeps its spaces and line breaks.
// Ordinary text goes through unchanged.
QString Celtekst::hulptekst(const QString& tekst) {
    if (!Qt::mightBeRichText(tekst))
        return tekst;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + tekst.toHtmlEscaped() +
           QStringLiteral("</p>");
}
