#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Klok;
class Mailverzending;

// The sheet "Activiteiten mailen": which coming activities go along, for which academy, with a word on
// top, and how many families that reaches. Only the choices live here; the offer and the reach are
// read from the store at every call, so changes elsewhere show at once. Qt Core only.
class ActiviteitenmailbladModel : public QObject {
    Q_OBJECT

public:
    struct Rij {
        QString id;
        QString titel;
        QString ondertitel;
        bool meesturen = false;

        bool operator==(const Rij&) const = default;
    };

    static inline const QString titel = QStringLiteral("Activiteiten mailen");
    static inline const QString ondertitel = QStringLiteral("Naar de gezinnen, elk op maat");
    static inline const QString leeg = QStringLiteral("Er komt niets meer op de kalender.");
    static inline const QString vinkAan = QStringLiteral("Vink minstens één activiteit aan.");
    static inline const QString niemand = QStringLiteral("Geen enkel gezin heeft hiermee te maken.");
    static inline const QString uitleg = QStringLiteral(
        "Elk gezin krijgt alleen wat hun kind aanbelangt: wat algemeen is of van hun academie, en een "
        "toonmoment, proef of pianorepetitie alleen als hun kind meedoet, met het eigen programma en "
        "repetitie-uur. Elk adres dat op de fiche bij “mailen” aanstaat, krijgt een eigen mail, met de "
        "afzender van de academie; wie het ouderportaal mag gebruiken, krijgt er de link bij.");

    // `kalender` is the teacher's own: the default ticks and the dates of the rows.
    ActiviteitenmailbladModel(Administratie& administratie, const Klok& klok, Kalender kalender,
                              std::function<void()> sluit, QObject* ouder = nullptr);

    Administratie& administratie() const;

    // When the sheet first shows: ticks what starts within 42 days of today; never again after.
    void begin();
    bool isKlaargezet() const { return m_klaargezet; }

    const std::optional<QString>& academie() const { return m_academie; }
    void zetAcademie(const std::optional<QString>& academieId);
    // The academy the offer is narrowed to: none with fewer than two academies.
    std::optional<QString> geldendeAcademie() const;

    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& bericht);

    QList<Activiteit> aanbod() const;
    QList<Rij> rijen() const;
    const QSet<QString>& gekozen() const { return m_gekozen; }
    void zetMeesturen(const QString& activiteitId, bool aan);
    // Both touch only the activities offered now.
    void alles();
    void niets();

    // The ticked ones of the offer, in its order: only these count and go.
    QStringList gekozenActiviteitIds() const;
    Activiteitenmailbereik bereik() const;
    QString telregel() const;
    // What each family gets (`uitleg`): without a page online no portal link goes along; and where the
    // mails wait when being online is not enough.
    QString uitlegtekst() const;
    // That the sheet may close while the mails go (`Verzendwoorden::sluitnoot`).
    QString vertrektekst() const;
    bool kanVersturen() const;
    // Hands the mail to the store and closes the sheet; the send goes on without it. Nothing while no
    // family would get a mail.
    std::shared_ptr<Mailverzending> verstuur();

    // "dinsdag 21 oktober, 19:00 · Aula · Toonmoment, wie meedoet".
    QString rijondertitel(const Activiteit& activiteit) const;

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    const Klok& m_klok;
    Kalender m_kalender;
    std::function<void()> m_sluit;
    std::optional<QString> m_academie;
    QSet<QString> m_gekozen;
    QString m_bericht;
    bool m_klaargezet = false;
};
