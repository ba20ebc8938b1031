#pragma once

#include "Kern/Lessen/Les.h"

#include <QString>

#include <optional>

class Lesbladstaat;

// The rules a pupil's and a group's lesson sheet share: the text fields, the cancellation, the
// reminder of the previous lesson and the width rule. Every edit goes through the sheet's state.
namespace Lesbladregels {

enum class Veld { lesinhoud, opdrachten, opTeVolgen, herinnering };

QString Les::*veldVan(Veld veld);
// The same text again is no edit: a field showing the copy's own text must not restart the save.
void zetTekst(Lesbladstaat& staat, Veld veld, const QString& tekst);
void zetMailbericht(Lesbladstaat& staat, const QString& tekst);

// The cancellation's own reason or the text of its reason; "" when the lesson took place.
QString afgelastOmschrijving(const Les& les);
// The own reason the own-reason sheet starts with; "" when there is none.
QString eigenReden(const Les& les);
// A listed reason: a fresh cancellation without own reason, `naar` or `naarLesuurId`.
void kiesReden(Lesbladstaat& staat, Les::Afgelasting::Reden reden);
void zetEigenReden(Lesbladstaat& staat, const QString& tekst);
void gingTochDoor(Lesbladstaat& staat);

// The previous lesson's reminder shows while it is not empty (untrimmed) and this lesson has not
// hidden it.
bool toontHerinnering(const Les& les, const std::optional<Les>& vorige);
void verbergHerinnering(Lesbladstaat& staat);

// Two blocks stand side by side when the measured width minus the 52 points of margin is at least
// 608.
bool naastElkaar(double bladbreedte);

} // namespace Lesbladregels
