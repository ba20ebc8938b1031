/*
 * Shortens typed texts and hands them to labels, tooltips and menus in a form that shows them
 * literally. Cutting comes before escaping, so the limit counts typed characters.
 */
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QTextDocument>

QString ingekort(const QString& tekst, qsizetype grens) {
    if (tekst.size() <= grens)
        return tekst;
    qsizetype tot = grens;
    // Never half a character: a surrogate pair stays whole or goes.
    if (tot > 0 && tekst.at(tot - 1).isHighSurrogate())
        --tot;
    // The "…" comes on top of the limit: 401 characters at a limit of 400 become 400 plus one.
    return tekst.left(tot) + u'…';
}

QLabel* tekstlabel(const QString& tekst, const QFont& letters, const QColor& kleur, bool afbreken) {
    auto* label = new QLabel;
    label->setFont(letters);
    label->setWordWrap(afbreken);
    zetTekst(label, tekst, afbreken ? alineagrens : tekstgrens);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

void zetTekst(QLabel* label, const QString& tekst, qsizetype grens) {
    // Names and notes come from outside: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(ingekort(tekst, grens));
}

QString platteTip(const QString& tekst) {
    const QString kort = ingekort(tekst);
    return Qt::mightBeRichText(kort) ? Qt::convertFromPlainText(kort, Qt::WhiteSpaceNormal) : kort;
}

QString menutekst(QString tekst) {
    // Doubling after the cut keeps each "&&" whole: "A&B" becomes "A&&B".
    return ingekort(tekst).replace(u'&', QStringLiteral("&&"));
}
