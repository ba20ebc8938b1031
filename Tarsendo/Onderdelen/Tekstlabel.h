#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// A plain text in the given letters and colour, optionally wrapping onto several lines.
QLabel* tekstlabel(const QString& tekst, const QFont& letters, const QColor& kleur, bool afbreken = false);
