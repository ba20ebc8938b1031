#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one sentence a sheet shows after a send, worded alike everywhere: sent to whom, or queued until
// the computer is online again, or where it waits when being online is not enough.
namespace Verzendwoorden {

// `wachtreden` as in `Verzendantwoord`: with one, the sentence says where the mail is.
QString zin(const QString& naar, bool wacht, const std::optional<QString>& wachtreden = std::nullopt);
QString zinVoorAdressen(const QStringList& adressen, bool wacht,
                        const std::optional<QString>& wachtreden = std::nullopt);
// Where `aantal` queued mails are and why: "Mail over Ann staat in het postvak: versturen kan pas met
// een cloudaccount." (`wat` and `wachtreden` as given, "staan" for more than one).
QString inHetPostvak(const QString& wat, qint64 aantal, const QString& wachtreden);
// The same before the send: "De mails komen in het postvak: versturen kan pas met een cloudaccount."
QString naarHetPostvak(const QString& wat, qint64 aantal, const QString& wachtreden);
// Under a sheet that sends many mails and may close meanwhile: that they leave and a confirmation
// follows; with a `wachtreden` that they go to the outbox, which says nothing of leaving.
QString sluitnoot(const std::optional<QString>& wachtreden);
// The send button's help: "Verstuurt de mail langs de server, " + `met`; with a `wachtreden` it says
// where the mail goes instead: "Zet de mail in het postvak, " + `met` + ": " + `wachtreden`.
QString verstuurhulp(const QString& met, const std::optional<QString>& wachtreden);
// "1 adres", otherwise the number and " adressen" (also for 0).
QString aantalAdressen(qint64 aantal);
// "1 mail", otherwise the number and " mails".
QString aantalMails(qint64 aantal);
// The send button, as the other sheets name where the mail goes: "Verstuur" ("Verstuur 2 mails" for
// `aantal` mails), and with a `wachtreden` "Zet in het postvak" ("Zet 2 mails in het postvak").
QString verstuurknop(const std::optional<QString>& wachtreden, std::optional<qint64> aantal = std::nullopt);
// `verstuurknop` until the mail went, then "Verstuurd", or "Klaargezet" while it waits.
QString knoptekst(bool klaar, bool wacht, const std::optional<QString>& wachtreden = std::nullopt);
// The symbol of the finished state.
QString symbool(bool wacht);

} // namespace Verzendwoorden
