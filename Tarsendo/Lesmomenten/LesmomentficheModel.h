#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

class Uurplaatsing;
class Voorkeuren;

// The sheet of one lesson hour: when and where it is, who is in it, and the pupils that could go in.
// The hour is looked up in the store on every read, so the sheet always shows what is stored. Every
// change is saved at once; a refused one leaves the stored hour as it was and says why in `botsing`.
class LesmomentficheModel : public QObject {
    Q_OBJECT

public:
    static constexpr double kleinsteBreedte = 200;
    static constexpr double grootsteBreedte = 480;
    static constexpr double standaardBreedte = 240;
    static inline const QString breedtesleutel = QStringLiteral("lesmomentfiche.sleeplijstbreedte");

    // One pupil placed in the hour.
    struct Deelnemer {
        Inschrijving inschrijving;
        std::optional<Leerling> leerling;
        QString naam;   // "Naamloze leerling" for an empty name, "?" for an unknown pupil
        QString detail; // instrument and grade, " · " between; may be empty
    };

    // `kalender` is the calendar the date picker works in: a picked day keeps its year, month and day.
    LesmomentficheModel(Administratie& administratie, QString lesuurId, Voorkeuren* voorkeuren,
                        const Kalender& kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    Administratie& administratie() const;
    const QString& lesuurId() const { return m_lesuurId; }
    // The stored hour; nothing once it is gone.
    std::optional<Lesuur> uur() const;
    // "Dinsdag 14:00–14:50".
    QString titel() const;
    // Branch, room and academy, the missing ones left out, " · " between.
    QString plaatsregel() const;
    // Only a weekly group hour has a year plan of its own.
    bool toontJaarplan() const;

    // "Wanneer en waar". Each saves at once or sets `botsing`.
    void zetWeekdag(Weekdag weekdag);
    void zetBegin(qint64 minuut);
    // An end at or before the begin is ignored, and the warning stays as it is.
    void zetEinde(qint64 minuut);
    // A picked day of a one-off hour, taken as the same calendar day in Brussels.
    void zetDatum(const QDateTime& gekozen);
    // Branch and room are saved without any check; the empty value stores none.
    void zetVestiging(const QString& vestigingId);
    void zetLokaal(const QString& lokaal);
    // The empty value makes the hour an individual hour again.
    void zetVak(const QString& vak);
    const std::optional<QString>& botsing() const { return m_botsing; }
    // The warning for a refused move to that day and begin, naming the hour that is in the way.
    QString botsingstekst(Weekdag weekdag, qint64 beginMinuut) const;
    QList<Keuze> vestigingkeuzes() const;
    QList<Keuze> vakkeuzes() const;

    // "Wie erin zit".
    QList<Deelnemer> deelnemers() const;
    QString bezetting() const;
    // The question before taking the enrolment out of this hour.
    Verwijdering uithaling(const QString& inschrijvingId) const;
    // The question before deleting the hour; `daarna` runs after the deletion.
    Verwijdering verwijdering(std::function<void()> daarna) const;
    // Places dropped pupil ids (or hour-move texts); whether the drop is taken: something was placed
    // or a question came up. The sentence of the outcome replaces `melding`.
    bool plaats(const QStringList& teksten);
    const std::optional<QString>& melding() const { return m_melding; }
    void zetMelding(const std::optional<QString>& melding);
    // The subject questions still to answer, asked one at a time.
    Uurplaatsing& plaatsing() const { return *m_plaatsing; }

    // The pupils to drag in.
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    // Active pupils of the hour's academy with an enrolment that fits the hour, narrowed by the search.
    QList<Leerling> kandidaten() const;
    // What stands over the empty list: "Niemand gevonden." while something is typed, else `leegTekst`.
    QString lijstmelding() const;
    QString leegTekst() const;
    std::optional<QString> vakkenregel(const QString& leerlingId) const;
    QString statusregel(const QString& leerlingId) const;
    // The row's context command.
    QString toevoegtitel() const;

    double sleepbreedte() const;
    void zetSleepbreedte(double breedte);

    static QString naamVan(const std::optional<Leerling>& leerling);

signals:
    void gewijzigd();

private:
    // Saves a changed copy of the hour; nothing when the hour is gone.
    void bewaar(const std::function<void(Lesuur&)>& wijzig);
    void zetBotsing(std::optional<QString> botsing);

    QPointer<Administratie> m_administratie;
    QString m_lesuurId;
    QPointer<Voorkeuren> m_voorkeuren;
    Kalender m_kalender;
    Uurplaatsing* m_plaatsing;
    std::optional<QString> m_botsing;
    std::optional<QString> m_melding;
    QString m_zoek;
};
