#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How texts shown to the teacher quote a value and join labels and parts.
namespace Weergave {

// Between a label and its value: space, em dash, space.
inline constexpr QStringView labelscheiding = u" \u2014 ";
// Between the parts of a one-line description: space, middle dot, space.
inline constexpr QStringView deelscheiding = u" \u00B7 ";

// The value between ‘ and ’.
QString aangehaald(QStringView waarde);
// "label — waarde".
QString metLabel(QStringView label, QStringView waarde);
// The parts joined by " · " (or `tussen`), empty parts left out.
QString inEenRegel(const QStringList& delen, QStringView tussen = deelscheiding);
// The text with its first character (a whole grapheme) fully upper-cased: "ßal" gives "SSal".
QString metHoofdletter(QStringView tekst);

} // namespace Weergave
