#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;
class QPainter;

// What the library's cells share: one line of plain text, or "—" in the quiet colour when empty,
// and the labels of their popovers.
namespace Celtekst {

inline constexpr QStringView streep = u"\u2014";

// Elided at the trailing edge; a selected row draws in its selection's text colour.
void teken(QPainter& schilder, const QRectF& vak, const QString& tekst, const QFont& letters,
           const QColor& inkt, bool gekozen, Qt::Alignment richting = Qt::AlignLeft);
// The text, or the dash in the tertiary colour when it is empty.
void tekenOfStreep(QPainter& schilder, const QRectF& vak, const QString& tekst, const QFont& letters,
                   const QColor& inkt, bool gekozen, Qt::Alignment richting = Qt::AlignLeft);
// A popover label: plain text only, never markup.
QLabel* label(const QString& tekst, const QFont& letters, const QColor& inkt);

// A tool tip that shows the teacher's text as typed, also when it looks like markup.
QString hulptekst(const QString& tekst);

} // namespace Celtekst
