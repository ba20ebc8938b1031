#pragma once

#include "Kern/Administratie/Verzendantwoord.h"
#include "Wolk/Documentmomentopname.h"
#include "Wolk/Luisterregistratie.h"

#include <QCborMap>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class Aanmeldclient;
class Documentdatabank;
class Klok;
class Verbinding;
class Wekker;

// The one outbox of every mail and request to families: a job is a document in the teacher's
// collection `postvak` that the server's mail worker delivers. The outbox writes the job, waits for
// its outcome while online, deletes finished jobs and keeps what still waits and what failed.
class Postvak : public QObject {
    Q_OBJECT
public:
    struct Afloop {
        enum class Soort { mislukt, verstuurd, wacht };
        Soort soort = Soort::wacht;
        QString reden; // with `mislukt`

        static Afloop mislukt(QString reden) { return {Soort::mislukt, std::move(reden)}; }
        static Afloop verstuurd() { return {Soort::verstuurd, {}}; }
        static Afloop wacht() { return {Soort::wacht, {}}; }
        bool operator==(const Afloop&) const = default;
    };

    struct Fout {
        QString id;
        QString omschrijving;
        QString fout;
        bool operator==(const Fout&) const = default;
    };

    // Reports (done, total) of a job that sends several mails.
    using Voortgangsmelder = Verzendantwoord::Voortgang;

    struct Omgeving {
        std::function<Documentdatabank&()> databank;
        Aanmeldclient* aanmelding = nullptr;
        Verbinding* verbinding = nullptr;
        Wekker* wekker = nullptr;   // also the steady time of the watchdog
        const Klok* klok = nullptr; // the time written into jobs and the 600-second rule
        // No mail worker runs (everything is on this computer): jobs are written and wait.
        bool zonderServer = false;
    };

    // Why a job waits when no mail worker runs, whatever the connection.
    static inline const QString zonderServerreden = QStringLiteral("versturen kan pas met een cloudaccount");

    static constexpr int stilteseconden = 60;
    static constexpr int bezigseconden = 600;

    explicit Postvak(Omgeving omgeving, QObject* ouder = nullptr);
    ~Postvak() override;

    static Postvak& gedeeld();

    // Starts following the signed-in account; a second call does nothing.
    void volgAanmelding();
    // Never throws. The job is written as `Mailkop::keur` makes it, or refused with its reason.
    // `voortgang` hears the worker's progress while the outbox waits.
    QCoro::Task<Afloop> verstuur(QString soort, QCborMap inhoud, QString omschrijving,
                                 Voortgangsmelder voortgang = {});
    void verwijder(const Fout& fout);

    int wachtend() const { return m_wachtend; }
    const QList<Fout>& fouten() const { return m_fouten; }
    bool laatsteWacht() const { return m_laatsteWacht; }
    bool zonderServer() const { return m_omgeving.zonderServer; }
    // `zonderServerreden` without a mail worker; none where a job leaves once online.
    std::optional<QString> wachtreden() const {
        return m_omgeving.zonderServer ? std::optional<QString>(zonderServerreden) : std::nullopt;
    }

    void wisselGebruiker(const std::optional<QString>& uid);

signals:
    void wachtendGewijzigd();
    void foutenGewijzigd();

private:
    struct Wachter;

    bool isOffline() const;
    QCoro::Task<Afloop> wachtOpAfloop(QString pad, std::shared_ptr<Wachter> wachter,
                                      Voortgangsmelder voortgang);
    void bewaak(std::shared_ptr<Wachter> wachter,
                std::shared_ptr<std::optional<std::chrono::milliseconds>> tijdstip,
                std::chrono::milliseconds start);
    void herbereken();
    void wis(const QString& pad);

    Omgeving m_omgeving;
    int m_wachtend = 0;
    QList<Fout> m_fouten;
    bool m_laatsteWacht = false;
    std::optional<Luisterregistratie> m_luisteraar;
    std::optional<qint64> m_aanmeldwachter;
    std::optional<QString> m_uid;
    QSet<QString> m_afgewacht;
    QList<Fout> m_geweigerd;
    QList<Documentmomentopname> m_laatste;
    QSet<QString> m_weg;
};
