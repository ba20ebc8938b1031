#pragma once

#include <QString>
#include <QStringList>

// The one sentence a sheet shows after a send, worded alike everywhere: sent to whom, or queued until
// the computer is online again.
namespace Verzendwoorden {

QString zin(const QString& naar, bool wacht);
QString zinVoorAdressen(const QStringList& adressen, bool wacht);
// "1 adres", otherwise the number and " adressen" (also for 0).
QString aantalAdressen(qint64 aantal);
QString knoptekst(bool klaar, bool wacht);
// The symbol of the finished state.
QString symbool(bool wacht);

} // namespace Verzendwoorden
