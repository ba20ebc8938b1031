#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Plaatsing.h"
#include "Tarsendo/Leerlingen/Lesuurrij.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// The lesson hours of one enrolment on its card: the hours it is placed in, the hint under them,
// placing it in more hours by dropping hour ids from the record's hour stock, the sentence of the
// last refusal, and taking it out of an hour.
class LesurensectieModel : public QObject {
    Q_OBJECT

public:
    // One placed hour and the lines its row shows.
    struct Rij {
        Lesuur uur;
        Lesuurrij::Inhoud inhoud;

        bool operator==(const Rij&) const = default;
    };
    struct Hint {
        enum class Maat { gewoon, body, caption };
        QString tekst;
        Maat maat = Maat::gewoon;

        bool operator==(const Hint&) const = default;
    };

    static inline const QString voorraadknop = QStringLiteral("Lesuur");
    static inline const QString voorraadhulp = QStringLiteral("Toon de lesuren om er een hierheen te slepen");
    static inline const QString wishulp = QStringLiteral("Haal de leerling uit dit lesuur");

    LesurensectieModel(Administratie& administratie, Inschrijving inschrijving, QObject* ouder = nullptr);

    const Inschrijving& inschrijving() const { return m_inschrijving; }
    void zetInschrijving(Inschrijving inschrijving);
    // Drops are taken only while the record's right column offers lesson hours.
    void zetSleepsoort(Sleepsoort sleepsoort);
    bool sleepActief() const { return m_sleepsoort == Sleepsoort::lesuur; }
    // Whether the record offers to open its hour stock (its right column is hidden).
    void zetVoorraadknop(bool getoond);
    bool toontVoorraadknop() const { return m_voorraadknop; }

    // "Lesuur" up to one hour, "Lesuren" from two on.
    QString titel() const;
    QList<Rij> rijen() const;
    std::optional<Hint> hint() const;

    bool uurWordtGemikt() const { return m_gemikt; }
    void zetGemikt(bool gemikt);
    const std::optional<QString>& uurmelding() const { return m_uurmelding; }

    // Places the enrolment in each dropped hour in turn; taken when at least one was placed. The
    // message is cleared first; each refusal replaces it, so the last one stands.
    bool neem(const QStringList& lesuurIds);
    // The sentence for a refused placement of the dropped hour.
    QString weigering(const Plaatsing& plaatsing, const QString& lesuurId) const;
    // The question before taking the pupil out of the hour; confirmed, it does so and clears the message.
    Verwijdering uithalen(const Lesuur& uur);

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Inschrijving m_inschrijving;
    Sleepsoort m_sleepsoort = Sleepsoort::geen;
    bool m_voorraadknop = false;
    bool m_gemikt = false;
    std::optional<QString> m_uurmelding;
};
