#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesmoment.h"

#include <QDate>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

// The sheet "Lessen verplaatsen": every lesson of a day that still goes ahead, ticked, moves together
// to a new day from a new begin, keeping its order, length and gaps; each gets a make-up lesson, and
// the families can get one mail. A failed final check keeps the sheet open.
class DagverplaatsbladModel : public QObject {
    Q_OBJECT

public:
    static const QString titel;
    static const QString inleiding;
    static const QString uitleg;
    static const QString leegtekst;

    struct Rij {
        Lesmoment moment;
        QString tijd;   // "14:00–14:30"; empty when the hour is gone
        QString mensen; // the group's name, or the pupils' names
        bool gekozen = false;
    };

    DagverplaatsbladModel(Administratie& administratie, const QDateTime& dag, Kalender kalender,
                          std::function<void()> sluit, QObject* ouder = nullptr);

    const Kalender& kalender() const { return m_kalender; }
    const QDate& van() const { return m_van; }
    // Another day ticks all its lessons again and starts the begin anew.
    void zetVan(const QDate& dag);
    const QSet<QString>& gekozen() const { return m_gekozen; }
    void zetGekozen(const Lesmoment& moment, bool gekozen);
    const std::optional<QDate>& naar() const { return m_naar; }
    void zetNaar(std::optional<QDate> dag);
    // Minutes after midnight. A new begin recomputes the end; a new end changes nothing else.
    const std::optional<qint64>& beginMinuut() const { return m_begin; }
    void zetBeginMinuut(std::optional<qint64> minuut);
    const std::optional<qint64>& eindMinuut() const { return m_einde; }
    void zetEindMinuut(std::optional<qint64> minuut);
    const QString& lokaal() const { return m_lokaal; }
    void zetLokaal(const QString& lokaal);
    bool mailen() const { return m_mailen; }
    void zetMailen(bool mailen);
    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& bericht);

    // The moments of `van` that still go ahead, in timetable order.
    QList<Lesmoment> aangeboden() const;
    QList<Rij> rijen() const;
    // The earliest begin of the ticked lessons; 14:00 without one.
    qint64 standaardBegin() const;
    // "geen", "1 les", "3 lessen": every ticked id counts.
    QString aantaltekst() const;
    // Why the move cannot happen as filled in; nothing while the day or the begin is missing.
    std::optional<QString> probleem() const;
    bool kanVerplaatsen() const;
    QString knoptekst() const;
    std::optional<Administratie::Ontvangers> bereik() const;
    QString verwittigtekst() const;

    void verplaats();
    void annuleer();

signals:
    void gewijzigd();

private:
    void zetTerug();
    void herberekenEinde();
    QList<Lesmoment> aangevinkt() const;

    Administratie& m_administratie;
    Kalender m_kalender;
    std::function<void()> m_sluit;
    QDate m_van;
    QSet<QString> m_gekozen;
    std::optional<QDate> m_naar;
    std::optional<qint64> m_begin;
    std::optional<qint64> m_einde;
    QString m_lokaal;
    bool m_mailen = true;
    QString m_bericht;
};
