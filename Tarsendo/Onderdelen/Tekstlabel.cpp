#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QTextDocument>

QLabel* tekstlabel(const QString& tekst, const QFont& letters, const QColor& kleur, bool afbreken) {
    auto* label = new QLabel(tekst);
    label->setFont(letters);
    label->setWordWrap(afbreken);
    // Names and notes come from outside: never read as markup.
    label->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    return label;
}

QString platteTip(const QString& tekst) {
    return Qt::mightBeRichText(tekst) ? Qt::convertFromPlainText(tekst, Qt::WhiteSpaceNormal) : tekst;
}

QString menutekst(QString tekst) {
    return tekst.replace(u'&', QStringLiteral("&&"));
}
