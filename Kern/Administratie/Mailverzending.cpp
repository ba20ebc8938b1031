/*
 * Tracks one mail job from its first step to its outcome and words its state for display. Progress
 * comes in through stap() or through the callback of melder(), and beeindig() records how the job
 * ended. From then on tekst() describes the outcome instead of the count, and later progress
 * reports are ignored. Signals go out only when a value really changes.
 */
#include "Kern/Administratie/Mailverzending.h"

#include "Kern/Basis/Uuid.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

// The order matters: a reason makes it a failure even if the answer also says it waits, and `naar`
// is used only when the mail left.
Mailverzending::Afloop Mailverzending::Afloop::van(const Verzendantwoord& antwoord,
                                                   std::optional<QString> naar) {
    if (antwoord.reden)
        return mislukt(u"Versturen lukte niet: "_s + *antwoord.reden);
    if (antwoord.wacht)
        return klaargezet(antwoord.wachtreden);
    return verstuurd(std::move(naar));
}

// The total is at least 1, so a job announced with 0 mails still counts as one.
Mailverzending::Mailverzending(QString onderwerp, qint64 totaal, std::optional<QString> opnieuw,
                               QObject* ouder)
    : QObject(ouder)
    , m_id(nieuweUuid())
    , m_onderwerp(std::move(onderwerp))
    , m_totaal(std::max<qint64>(totaal, 1))
    , m_opnieuw(std::move(opnieuw)) {}

QString Mailverzending::tekst() const {
    if (!m_afloop) {
        // Shows the mail being worked on, not the number done: 1 done of 3 reads "2 van 3". The
        // cap keeps it at "3 van 3" once all are done.
        if (m_totaal > 1)
            return m_onderwerp + u" versturen — "_s + QString::number(std::min(m_gedaan + 1, m_totaal)) +
                   u" van "_s + QString::number(m_totaal);
        return m_onderwerp + u" versturen…"_s;
    }
    switch (m_afloop->geval) {
    case Afloop::Geval::verstuurd:
        if (m_afloop->tekst)
            return m_onderwerp + u" verstuurd naar "_s + *m_afloop->tekst;
        return m_onderwerp + u" verstuurd"_s;
    case Afloop::Geval::mislukt:
        return m_onderwerp + u" niet gelukt"_s;
    // Leaves the switch for the queued wording below, which depends on whether a waiting reason is
    // known.
    case Afloop::Geval::klaargezet:
        break;
    }
    if (m_afloop->tekst)
        return Verzendwoorden::inHetPostvak(m_onderwerp, 1, *m_afloop->tekst);
    return m_onderwerp + u" klaargezet — vertrekt zodra er internet is"_s;
}

std::optional<QString> Mailverzending::fout() const {
    // A failure without text gives an empty string, so callers can still tell it from no failure.
    if (m_afloop && m_afloop->geval == Afloop::Geval::mislukt)
        return m_afloop->tekst.value_or(QString());
    return std::nullopt;
}

void Mailverzending::stap() {
    zetGedaan(std::min(m_gedaan + 1, m_totaal));
}

// The total is set first because the count is capped by it. The count does not fall back on a late
// report: with 3 done, a report of 2 out of 5 gives 3 of 5. Only a smaller total can lower it.
void Mailverzending::meldVoortgang(qint64 gedaan, qint64 totaal) {
    if (m_afloop || totaal <= 0)
        return;
    zetTotaal(totaal);
    zetGedaan(std::min(std::max(gedaan, m_gedaan), m_totaal));
}

// The count is filled up for a failed job too, and before the outcome is set, so listeners to the
// count still see the job as running.
void Mailverzending::beeindig(Afloop afloop) {
    zetGedaan(m_totaal);
    if (m_afloop == afloop)
        return;
    m_afloop = std::move(afloop);
    emit afloopGewijzigd();
}

// The callback may outlive the job and may be called from any thread. It holds the job weakly, and
// the queued call runs meldVoortgang in the thread of the application object; if the job is gone
// by then, the report is dropped.
Verzendantwoord::Voortgang Mailverzending::melder(const std::shared_ptr<Mailverzending>& verzending) {
    const std::weak_ptr<Mailverzending> zwak = verzending;
    return [zwak](qint64 gedaan, qint64 totaal) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [zwak, gedaan, totaal] {
                if (const std::shared_ptr<Mailverzending> doel = zwak.lock())
                    doel->meldVoortgang(gedaan, totaal);
            },
            Qt::QueuedConnection);
    };
}

// Falls back from first name to full name to a fixed text, so the title never ends in a blank.
QString Mailverzending::titel(const std::optional<Leerling>& leerling) {
    if (!leerling)
        return u"Mail"_s;
    QString naam = leerling->voornaam;
    if (naam.isEmpty())
        naam = leerling->volledigeNaam();
    if (naam.isEmpty())
        naam = u"Naamloze leerling"_s;
    return u"Mail over "_s + naam;
}

// The group mail counts once however many addresses it has: with content, 12 addresses and 3
// personal mails the total is 4. Without content or addresses it is 3.
qint64 Mailverzending::aantalGroepsmails(bool heeftInhoud, const QStringList& bcc, qint64 aantalPersoonlijk) {
    return (heeftInhoud && !bcc.isEmpty() ? 1 : 0) + aantalPersoonlijk;
}

void Mailverzending::zetTotaal(qint64 totaal) {
    if (m_totaal == totaal)
        return;
    m_totaal = totaal;
    emit totaalGewijzigd();
}

void Mailverzending::zetGedaan(qint64 gedaan) {
    if (m_gedaan == gedaan)
        return;
    m_gedaan = gedaan;
    emit gedaanGewijzigd();
}
