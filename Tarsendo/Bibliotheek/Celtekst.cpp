#include "Tarsendo/Bibliotheek/Celtekst.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>

void Celtekst::teken(QPainter& schilder, const QRectF& vak, const QString& tekst, const QFont& letters,
                     const QColor& inkt, bool gekozen, Qt::Alignment richting) {
    const QFontMetricsF maten(letters);
    schilder.setFont(letters);
    schilder.setPen(gekozen ? Tabelstijl::gekozenInkt() : inkt);
    QString regel = tekst;
    regel.replace(u'\n', u' ');
    schilder.drawText(vak, richting | Qt::AlignVCenter | Qt::TextSingleLine,
                      maten.elidedText(regel, Qt::ElideRight, vak.width()));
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

QString Celtekst::hulptekst(const QString& tekst) {
    if (!Qt::mightBeRichText(tekst))
        return tekst;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + tekst.toHtmlEscaped() +
           QStringLiteral("</p>");
}
