#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class Administratie;

// The sheet that adds one weekly lesson moment: academy, branch, day, begin and end, room and an
// optional group subject. The store refuses a moment that clashes; the sheet then shows why and
// stays open.
class NieuwLesmomentModel : public QObject {
    Q_OBJECT

public:
    using Klaar = std::function<void(const QString& lesuurId)>;

    static const QString hint;

    // A time of day travels as 1 January 2000 at that hour and minute in `kalender` (the current
    // moment when that day cannot be formed); the minute of the day of such a date back.
    static QDateTime datumVanMinuut(qint64 minuut, const Kalender& kalender);
    static qint64 minuutVanDatum(const QDateTime& datum, const Kalender& kalender);
    // The same for a field that may be empty.
    static std::optional<QDateTime> datumVanMinuut(const std::optional<qint64>& minuut,
                                                   const Kalender& kalender);
    static std::optional<qint64> minuutVanDatum(const std::optional<QDateTime>& datum,
                                                const Kalender& kalender);

    // Shared with the one-off lesson sheet: the academy a sheet starts with (the store's chosen one
    // when the store has it, else the first, else none), an academy's first branch, the two choice
    // lists, and the room as stored (spaces and tabs trimmed; none when nothing is left).
    static QString beginacademie(const Administratie& administratie);
    static std::optional<QString> eersteVestiging(const Administratie& administratie,
                                                  const QString& academieId);
    static QList<Keuze> academiekeuzes(const Administratie& administratie);
    static QList<Keuze> vestigingkeuzes(const Administratie& administratie, const QString& academieId);
    // "Individuele les", then the academy's group subjects; `huidig` stays listed when the academy
    // no longer has it.
    static QList<Keuze> groepsvakKeuzes(const Administratie& administratie, const QString& academieId,
                                        const std::optional<QString>& huidig);
    static std::optional<QString> kaalLokaal(const QString& lokaal);

    // Chooses the store's chosen academy when it has one, else the first, and that academy's first branch.
    NieuwLesmomentModel(Administratie& administratie, Klaar klaar, Kalender kalender,
                        QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Kalender& kalender() const { return m_kalender; }

    const QString& academieId() const { return m_academieId; }
    // Another academy takes its first branch and resets the subject to an individual lesson.
    void zetAcademieId(const QString& id);
    const std::optional<QString>& vestigingId() const { return m_vestigingId; }
    void zetVestigingId(std::optional<QString> id);
    Weekdag weekdag() const { return m_weekdag; }
    void zetWeekdag(Weekdag dag);
    const std::optional<QDateTime>& begintijd() const { return m_begintijd; }
    // The end follows: cleared with the begin, else kept at the same length (at least 15 minutes, 60
    // when either was unset).
    void zetBegintijd(std::optional<QDateTime> tijd);
    const std::optional<QDateTime>& eindtijd() const { return m_eindtijd; }
    // A new end clears the warning.
    void zetEindtijd(std::optional<QDateTime> tijd);
    const QString& lokaal() const { return m_lokaal; }
    void zetLokaal(const QString& tekst);
    const QString& vak() const { return m_vak; }
    void zetVak(const QString& vak);
    const std::optional<QString>& botsing() const { return m_botsing; }

    // Where an empty time field starts: 14:00 for the begin; for the end 60 minutes after the begin,
    // or 15:00.
    QDateTime beginBijBegin() const;
    QDateTime beginBijEinde() const;

    // Minutes from begin to end (begin + 60 without an end); none without a begin or when the end
    // is not after the begin.
    std::optional<qint64> duur() const;
    bool kanAanmaken() const;

    // "Individuele les" (the empty string), then the academy's group subjects.
    QList<Keuze> vakkeuzes() const;

    // Creates the moment: its id goes to `klaar` and true comes back (the sheet closes). A refusal
    // sets the warning and answers false; so does an incomplete form, which changes nothing. Only the
    // first success creates.
    bool maakAan();

signals:
    void gewijzigd();

private:
    bool zetEinde(std::optional<QDateTime> tijd);

    Administratie& m_administratie;
    Klaar m_klaar;
    Kalender m_kalender;
    QString m_academieId;
    std::optional<QString> m_vestigingId;
    Weekdag m_weekdag = Weekdag::woensdag;
    std::optional<QDateTime> m_begintijd;
    std::optional<QDateTime> m_eindtijd;
    QString m_lokaal;
    QString m_vak;
    std::optional<QString> m_botsing;
    bool m_gemaakt = false;
};
