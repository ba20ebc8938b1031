#pragma once

#include "Diensten/Agendafeed.h"
#include "Diensten/Feedhaler.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Administratie/Agendadienst.h"

#include <QPointer>
#include <QSet>
#include <QUrl>

#include <functional>

class Documentdatabank;
class Klok;
class QThreadPool;
class Verbinding;

// The calendar refresh on the embedded default. No server runs, so this computer fetches each
// followed calendar's feed itself and writes what the server would: the appointments of the school
// year as activities whose `bron` is the calendar, and `laatstBijgewerkt`, `fout` and `aantal` on
// the calendar's document. What the teacher set on an appointment stays; only the feed's own fields
// follow the feed. The calendar's link is its owner's secret and is never shown or logged.
class Ingebouwdeagendadienst : public Agendadienst {
public:
    using Databankbron = std::function<Documentdatabank&()>;
    // Fetches a feed at an https address; the tests put in one that talks plain http to this computer.
    using Haler = std::function<QCoro::Task<Feedhaler::Antwoord>(QUrl)>;
    // Reads a fetched feed, on a thread of its own (`leesdraad()`); the tests put in one that waits.
    using Lezer = std::function<Agendafeed::Uitkomst(const QByteArray&, Schooljaar)>;

    static inline const QString offline = QStringLiteral("Bijwerken kan pas wanneer er weer internet is.");
    static inline const QString geenAgendalink =
        QStringLiteral("Dat is geen agendalink. Die begint met https:// of webcal://.");
    static inline const QString nietGevolgd = QStringLiteral("Die agenda volg je niet meer.");
    static inline const QString nietBijgewerkt =
        QStringLiteral("De agenda's konden niet bijgewerkt worden: de gegevens op deze computer zijn niet "
                       "leesbaar.");

    // `databank` empty: the default app's. `verbinding`: tells when this computer is offline (none:
    // never). `haler` empty: `Feedhaler::haal`. `klok`: when a calendar was brought up to date.
    // `lezer` empty: `Agendafeed::lees`.
    Ingebouwdeagendadienst(QString leerkrachtId, Schooljaar jaar, Databankbron databank = {},
                           Verbinding* verbinding = nullptr, Haler haler = {}, const Klok* klok = nullptr,
                           Lezer lezer = {});

    // Refreshes one followed calendar of the teacher, or all; nothing once that is done, also when a
    // feed failed (its `fout` tells). `dwingen` changes nothing: every call fetches the feeds.
    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> agendaId,
                                                       bool dwingen) override;

    // The https address a calendar's link is fetched at ("webcal" read as "https"); nothing for any
    // other link.
    static std::optional<QUrl> feedadres(const QString& adres);
    // The same at every refresh for the same calendar and event: an event without a rule keeps it
    // whatever its date (`eenmalig`), a date of a series is known by its original start. A valid
    // document id.
    static QString activiteitId(const QString& agendaId, const Agendafeed::Afspraak& afspraak);

    // A monitor of this computer's network: the application's `Verbinding::gedeeld()` stays online
    // without a cloud, but reading a feed needs the internet all the same.
    static Verbinding& netwerk();

    // The one thread feeds are read on, one at a time: a large feed takes a while to read, and the
    // window goes on meanwhile. What was read comes back to the main thread, where the database is.
    static QThreadPool& leesdraad();

private:
    QCoro::Task<std::optional<QString>> werkBij(std::optional<QString> agendaId);
    QCoro::Task<> werkAgendaBij(Agenda agenda);
    QString pad(const QString& rest) const;

    QString m_leerkrachtId;
    Schooljaar m_jaar;
    Databankbron m_databank;
    QPointer<Verbinding> m_verbinding;
    Haler m_haler;
    const Klok* m_klok;
    Lezer m_lezer;
    QSet<QString> m_bezig; // calendars being read now: a second call leaves them to the first
};
