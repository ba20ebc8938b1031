#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// A plain text in the given letters and colour, optionally wrapping onto several lines.
QLabel* tekstlabel(const QString& tekst, const QFont& letters, const QColor& kleur, bool afbreken = false);

// A tooltip reads text that looks like markup as markup: a name typed with "<b>" shows as typed.
QString platteTip(const QString& tekst);
// A menu reads "&" as the mark of a shortcut key: a name with one keeps it.
QString menutekst(QString tekst);
