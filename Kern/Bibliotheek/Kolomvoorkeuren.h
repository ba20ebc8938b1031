#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QSet>
#include <QString>

class Voorkeuren;

// The two choices of the library column that every column and the work-and-part chooser share: only
// favourites, and the chosen grades (their raw values joined by ","). Every reader and writer of the
// two keys goes through here, so a choice made in one place holds in all of them.
namespace Kolomvoorkeuren {

inline const QString favorietensleutel = QStringLiteral("bibliotheekkolom.favorieten");
inline const QString gradensleutel = QStringLiteral("bibliotheekkolom.graden");

// The grades the text names: split on ",", empty pieces dropped, each piece read as an exact raw value
// ("tweede", "derde", "vierde", "conservatorium"); pieces that name no grade are skipped.
QSet<Werk::Graad> leesGraden(const QString& tekst);
// The raw values in grade order joined by ",", without spaces; empty for none.
QString gradentekst(const QSet<Werk::Graad>& graden);

bool enkelFavorieten(const Voorkeuren& voorkeuren);
void zetEnkelFavorieten(Voorkeuren& voorkeuren, bool aan);
QString bewaardeGradentekst(const Voorkeuren& voorkeuren);
QSet<Werk::Graad> gekozenGraden(const Voorkeuren& voorkeuren);
void zetGekozenGraden(Voorkeuren& voorkeuren, const QSet<Werk::Graad>& graden);
// Takes the grade out of the stored choice when it is in, else adds it; pieces of the stored text
// that name no grade are gone afterwards.
void wisselGraad(Voorkeuren& voorkeuren, Werk::Graad graad);
// Whether the key is one of the two, for observers of the preferences.
bool isKolomsleutel(const QString& sleutel);

} // namespace Kolomvoorkeuren
