#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// Every text a teacher typed (a name, a title, an address, a note) reaches a label, tooltip, button or
// menu through these helpers: shown as typed, never read as markup or as the mark of a shortcut key,
// and never longer than a screen can show. What is stored stays whole.

// The most of a typed text a widget is handed: of a name or title on one line, and of a text that wraps
// (a note, an assignment). A name pasted a hundred thousand characters long would otherwise be laid out
// whole each time a layout measures it.
inline constexpr qsizetype tekstgrens = 400;
inline constexpr qsizetype alineagrens = 5000;

// The text as far as a screen shows it: a longer one is cut off after `grens` characters with "…".
QString ingekort(const QString& tekst, qsizetype grens = tekstgrens);

// A plain text in the given letters and colour, optionally wrapping onto several lines (then up to
// `alineagrens`).
QLabel* tekstlabel(const QString& tekst, const QFont& letters, const QColor& kleur, bool afbreken = false);
// Puts a typed text into a label: as plain text and `ingekort`.
void zetTekst(QLabel* label, const QString& tekst, qsizetype grens = tekstgrens);

// A tooltip reads text that looks like markup as markup: a name typed with "<b>" shows as typed.
QString platteTip(const QString& tekst);
// A menu, tab or standard button reads "&" as the mark of a shortcut key: a name with one keeps it.
QString menutekst(QString tekst);
