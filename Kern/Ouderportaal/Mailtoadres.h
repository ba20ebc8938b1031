#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The mailto: address (RFC 6068) every mail handed to the own mail program is built as. Each value is
// percent-encoded in full, so no "&", "=", "?", "#" or "," in a text adds a field or a recipient; the
// header values pass `Mailkop`, the rule the outbox applies to its jobs.
namespace Mailtoadres {

// The recipients that are one address each (`Mailkop::adresfout`), trimmed, in the path; then bcc,
// subject (one line, `Mailkop::onderwerp`) and body as query fields, each left out when empty. Line
// breaks in the body go as CRLF, as the RFC asks.
QUrl maak(const QStringList& naar, const QString& onderwerp, const QString& tekst,
          const QStringList& bcc = {});

} // namespace Mailtoadres
