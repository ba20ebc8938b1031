#pragma once

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include <QDateTime>
#include <QString>

// What the floating notices of the main window say and show. The notices themselves only draw it.
namespace Meldingwoorden {

// Whether a time notice looks ahead: a day after the present moment, or a shown school year that
// starts after the present one. Anything else looks back.
bool vooruit(const HoofdSchermModel::Tijdmelding& tijd, const QDateTime& nu);

// "Je kijkt vooruit — 2026–2027", "Je kijkt terug — dinsdag 14 januari".
QString tijdbericht(const HoofdSchermModel::Tijdmelding& tijd, const QDateTime& nu);
// "Naar vandaag", or "Naar " and the present school year.
QString tijdknop(const HoofdSchermModel::Tijdmelding& tijd);
inline const QString vooruitSymbool = QStringLiteral("arrow.forward.circle.fill");
inline const QString terugSymbool = QStringLiteral("clock.arrow.circlepath");
QString tijdsymbool(const HoofdSchermModel::Tijdmelding& tijd, const QDateTime& nu);

inline const QString volgendJaar = QStringLiteral("Naar volgend schooljaar");
// "Toon de fiche van 2026–2027": what the next year will show.
QString volgendJaarHulp(const Schooljaar& huidig, const QString& wat);

inline const QString klaarSymbool = QStringLiteral("checkmark.circle.fill");

} // namespace Meldingwoorden
