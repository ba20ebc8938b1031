#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What the day picker shows and does with a day that belongs to its caller: the weekday and date
// lines, whether the day is today, the steps of whole days and "Vandaag". Everything is read in the
// user's calendar; the month calendar works in the Belgian one, so a day crosses over as the same
// calendar day, not the same moment.
class DagkiezerModel : public QObject {
    Q_OBJECT

public:
    // The day is the caller's: read and written only through these.
    struct Koppeling {
        std::function<QDateTime()> datum;
        std::function<void(const QDateTime&)> zetDatum;
    };

    static const QString kiesHulp;
    static const QString vandaagTekst;
    static const QString vorigeHulp;
    static const QString volgendeHulp;

    explicit DagkiezerModel(Koppeling koppeling, Kalender kalender = Kalender::vanHetSysteem(),
                            const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    const Kalender& kalender() const { return m_kalender; }
    QDateTime datum() const;

    // "Maandag" … "Zondag".
    QString weekdag() const;
    // Day, month written out and year, in the order of the calendar's locale: "3 maart 2025".
    QString datumregel() const;
    bool isVandaag() const;

    // Moves the day by whole days and keeps the time of day; nothing when no such day can be formed.
    void blader(int dagen);
    // Now, with its time of day.
    void naarVandaag();

    // The day for the month calendar, and the day chosen there written back as the start of that
    // calendar day in the user's calendar.
    QDateTime maanddag() const;
    void kies(const QDateTime& maanddag);

    static std::optional<QDateTime> verzet(const QDateTime& moment, int dagen, const Kalender& kalender);
    // The locale's long date format without its weekday.
    static QString datumformaat(const QLocale& locale);

signals:
    // The day was written through the binding.
    void gewijzigd();

private:
    void schrijf(const QDateTime& datum);

    Koppeling m_koppeling;
    Kalender m_kalender;
    const Klok& m_klok;
};
