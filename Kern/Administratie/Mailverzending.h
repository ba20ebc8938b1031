#pragma once

#include "Kern/Administratie/Verzendantwoord.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One send running in the background after its sheet closed (a lesson mail, requests, the timetable
// mail), with its progress and outcome; the sending pill shows the last one.
class Mailverzending : public QObject {
    Q_OBJECT

public:
    struct Afloop {
        enum class Geval { verstuurd, mislukt, klaargezet };

        Geval geval = Geval::verstuurd;
        // To whom, for `verstuurd` (may be absent); the reason, for `mislukt`; for `klaargezet` why it
        // waits beyond the network (`Verzendantwoord::wachtreden`).
        std::optional<QString> tekst;

        static Afloop verstuurd(std::optional<QString> naar = std::nullopt) {
            return {Geval::verstuurd, std::move(naar)};
        }
        static Afloop mislukt(QString reden) { return {Geval::mislukt, std::move(reden)}; }
        static Afloop klaargezet(std::optional<QString> wachtreden = std::nullopt) {
            return {Geval::klaargezet, std::move(wachtreden)};
        }
        // What the outbox answered for this very send: failed with its reason, waiting (never shown as
        // sent), or sent to `naar`.
        static Afloop van(const Verzendantwoord& antwoord, std::optional<QString> naar);

        bool operator==(const Afloop&) const = default;
    };

    // The retry hint of a lesson mail.
    static inline const QString lesmailOpnieuw = QStringLiteral(
        "Wat je erbij schreef, staat nog bij de les. Open het mailblad opnieuw om het nog eens te proberen.");

    // A total below 1 is stored as 1.
    Mailverzending(QString onderwerp, qint64 totaal, std::optional<QString> opnieuw,
                   QObject* ouder = nullptr);

    const QString& id() const { return m_id; }
    const QString& onderwerp() const { return m_onderwerp; }
    const std::optional<QString>& opnieuw() const { return m_opnieuw; }
    qint64 totaal() const { return m_totaal; }
    qint64 gedaan() const { return m_gedaan; }
    const std::optional<Afloop>& afloop() const { return m_afloop; }

    QString tekst() const;
    std::optional<QString> fout() const;
    bool bezig() const { return !m_afloop; }

    // One more piece done, never past the total.
    void stap();
    // The server's count: only while running and with a total above 0; the count never goes back.
    void meldVoortgang(qint64 gedaan, qint64 totaal);
    void beeindig(Afloop afloop);

    // The progress reporter of a send for the outbox: callable from any thread, each report reaches the
    // record on the main thread in the order given; reports for a record that is gone are dropped.
    static Verzendantwoord::Voortgang melder(const std::shared_ptr<Mailverzending>& verzending);

    // "Mail over Ann"; "Mail" without a pupil.
    static QString titel(const std::optional<Leerling>& leerling);
    // The common mail (when there is something to send to a non-empty blind copy) and each personal one.
    static qint64 aantalGroepsmails(bool heeftInhoud, const QStringList& bcc, qint64 aantalPersoonlijk);

signals:
    void totaalGewijzigd();
    void gedaanGewijzigd();
    void afloopGewijzigd();

private:
    void zetTotaal(qint64 totaal);
    void zetGedaan(qint64 gedaan);

    QString m_id;
    QString m_onderwerp;
    qint64 m_totaal;
    std::optional<QString> m_opnieuw;
    qint64 m_gedaan = 0;
    std::optional<Afloop> m_afloop;
};
