#pragma once

#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Verplaatsverzoek.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Administratie;

// The rules of the sheets that change lessons and tell the families: moving one lesson, reporting an
// absence, and the notify box they share. Read-only.
namespace Leswijzigingen {

// "1 leerling", "3 leerlingen".
QString leerlingentekst(qint64 aantal);
// Whom a change mail reaches: "De ouders van 3 leerlingen krijgen een mail (4 adressen).", the
// addresses only when their count differs from the pupils'; "Niemand heeft een adres om te mailen."
// With a `wachtreden` the mail only waits in the outbox, so nobody gets it yet: "Ze is voor de ouders
// van 3 leerlingen (4 adressen)."
QString bereikzin(const Ontvangers& bereik, const std::optional<QString>& wachtreden = std::nullopt);
// The notify box's text: the sheet's explanation, followed by the reach while mailing with one.
// `uitleg` says who gets the mail; with a `wachtreden` (`Administratie::wachtreden`) `wat` names the
// mail instead and the text says it goes to the outbox.
QString verwittigtekst(const QString& uitleg, bool mailen, const std::optional<Ontvangers>& bereik,
                       const QString& wat = {}, const std::optional<QString>& wachtreden = std::nullopt);

// Moving one lesson.
// Where the form starts: the old hour's begin, end and room; none of them when the hour is gone.
struct Verplaatsbegin {
    std::optional<qint64> beginMinuut;
    std::optional<qint64> eindMinuut;
    QString lokaal;

    bool operator==(const Verplaatsbegin&) const = default;
};
Verplaatsbegin verplaatsbegin(const Administratie& administratie, const Verplaatsverzoek& verzoek);
// "De les van Ann Peeters van dinsdag 14 oktober om 14:00 gaat niet door; op de nieuwe dag komt een
// inhaalles met dezelfde leerlingen."; empty when the hour is gone.
QString verplaatsomschrijving(const Administratie& administratie, const Verplaatsverzoek& verzoek,
                              const Kalender& kalender);
// The new length: until the end when one is given, else the old length (60 without an old hour);
// never below 15 minutes.
qint64 verplaatsduur(qint64 beginMinuut, std::optional<qint64> eindMinuut, std::optional<qint64> oudeDuur);
// A lesson must end on its own day.
bool eindigtOpDag(qint64 beginMinuut, qint64 duurMinuten);
// The end once the begin has moved: as long after the new begin as it was after the old one; when it
// was not after the old begin, the old length (60 without an old hour).
qint64 gevolgdEinde(qint64 oudBegin, qint64 einde, qint64 nieuwBegin, std::optional<qint64> oudeDuur);
// Why the form cannot move the lesson: an end that is not after the begin, or a lesson that runs past
// midnight; nothing when it can.
std::optional<QString> verplaatsweigering(qint64 beginMinuut, std::optional<qint64> eindMinuut,
                                          std::optional<qint64> oudeDuur);

// Reporting an absence.
// The reasons a teacher can give, in their order.
QList<Les::Afgelasting::Reden> afwezigheidsredenen();
// Which moments start ticked: `alleen` by itself when it is among them; else those already cancelled
// with this reason; else every moment without a cancellation. A moved one never is.
QSet<QString> standaardVinken(const Administratie& administratie, const QList<Lesmoment>& momenten,
                              const std::optional<Lesmoment>& alleen, Les::Afgelasting::Reden reden);
// The moments by day in date order; inside a day in the order given.
QList<std::pair<QDate, QList<Lesmoment>>> perDag(const QList<Lesmoment>& momenten, const Kalender& kalender);
// "Dinsdag 14 oktober": weekday, day and month, as a heading: only its first letter a capital.
QString dagkop(const QDate& dag, const Kalender& kalender);
// Who has the hour's lesson, as a sheet's row shows it: the group's name, else the pupils' names,
// those with the enrolments of `zonder` left out.
QString mensen(const Administratie& administratie, const Lesuur& lesuur, const QDateTime& datum,
               const QStringList& zonder = {});
// Moved by the teacher, every lesson of the moment: an absence never touches it.
bool isVerplaatst(const Administratie& administratie, const Lesmoment& moment);

// A change of a whole hour on one day: an absence reported for it, or its day moved.
enum class Uurwijziging { afwezigheid, verplaatsing };
// The pupils of the moment's hour (their enrolments) who keep a change of their own on its day, which
// a change of the whole hour leaves alone: a lesson moved to another hour, and when the day moves a
// pupil reported ill too. None for a group hour, which changes as one.
QStringList eigenWijziging(const Administratie& administratie, const Lesmoment& moment,
                           Uurwijziging wijziging);
// The moments as far as a change of the whole hour reaches them, for its mail: a moment as it is while
// that is everyone, one moment for each pupil it still reaches where some keep their own, none where
// all do.
QList<Lesmoment> bereikt(const Administratie& administratie, const QList<Lesmoment>& momenten,
                         Uurwijziging wijziging);

} // namespace Leswijzigingen
