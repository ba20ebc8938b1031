#pragma once

#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Lessen/Lesmomentvraagdeelnemer.h"
#include "Kern/Lessen/Lesmomentvraagmail.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class Administratie;

// What the request sheet asks of the store before families are asked when a pupil can come: who
// can be asked at an academy in the year in view, the hours on offer, the mail and the requests
// themselves. Read-only: sending them and taking answers over are the store's.
namespace Lesmomentvragen {

// The active pupils with an individual enrolment at the academy in the year in view, in the store's
// pupil order.
QList<Lesmomentvraagdeelnemer> lesmomentvraagdeelnemers(const Administratie& administratie,
                                                        const QString& academieId);
// The academy's group subjects of the year in view, from its hours and its pupils' enrolments;
// each name once, by name.
QStringList groepsvakkenMetVastUur(const Administratie& administratie, const QString& academieId);
// The academy's weekly individual hours of the year in view; locations are named only when the
// hours lie in two or more (no location counting as one).
QList<Lesmomentvraag::Aanbod> lesmomentaanbod(const Administratie& administratie, const QString& academieId);
// The request mail of a participant, signed with the teacher's name.
Lesmomentvraagmail lesmomentvraagmail(const Administratie& administratie,
                                      const Lesmomentvraagdeelnemer& deelnemer, const QString& academieId,
                                      const std::optional<QUrl>& link, const QDateTime& vervaltOp,
                                      const QString& bericht);
// A new request with its own id and link, not yet sent. Nothing without a signed-in teacher, hours
// on offer, an address or an enrolment. Addresses are trimmed of white space and line ends: an
// address goes into a mail header.
std::optional<Lesmomentvraag> maakLesmomentvraag(const Administratie& administratie,
                                                 const Lesmomentvraagdeelnemer& deelnemer,
                                                 const QString& academieId, const QStringList& adressen,
                                                 const QDateTime& vervaltOp, const QString& bericht,
                                                 const QDateTime& gevraagdOp);

} // namespace Lesmomentvragen
