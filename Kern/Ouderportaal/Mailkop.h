#pragma once

#include <QCborMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What typed text may put into the header of a mail: the rule the outbox applies to every job it is
// handed, and the mails and sheets apply when they make a subject or gather addresses, so that a
// refusal shows before anything is sent. A line break in a name or a subject would start a header
// line of its own, and a text holding two addresses would reach both.
namespace Mailkop {

// C0 and C1 control characters (next line U+0085 among them), the line and the paragraph separator.
bool isStuurteken(char32_t teken);
// The text as one header line: each such character a space, white space trimmed at both ends.
QString onderwerp(QStringView tekst);
// The address as it goes into a header: white space and line breaks trimmed at both ends.
QString adres(QStringView tekst);
// Nothing when the text is one address (`Contactgegeven::isMailadres`); else the sentence naming it:
// "“a@x.be, y@z.be” is geen geldig e-mailadres.", the text shown on one line.
std::optional<QString> adresfout(const QString& adres);
// The refusal of the first address that is not one.
std::optional<QString> adresfout(const QStringList& adressen);

// A job as the outbox writes it, or why it is refused.
struct Keuring {
    std::optional<QString> fout;
    QCborMap inhoud;
    QString omschrijving;
};

// The texts under `kopvelden` anywhere in the payload (also in lists of maps) and the description
// made one line (`onderwerp`); the addresses under `adresvelden`, a text or a list of texts, trimmed
// (`adres`), or the job refused at the first that is not one address (`adresfout`). The same for
// every kind of job.
Keuring keur(const QCborMap& inhoud, const QString& omschrijving);

// The payload keys whose texts can reach a header: the subject and the names the mail worker puts
// into a subject or a sender.
inline const QStringList kopvelden{QStringLiteral("onderwerp"), QStringLiteral("voornaam"),
                                   QStringLiteral("school"), QStringLiteral("leerkracht")};
// The payload keys of recipients.
inline const QStringList adresvelden{QStringLiteral("naar"), QStringLiteral("bcc"),
                                     QStringLiteral("adressen")};

} // namespace Mailkop
