#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>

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
