#pragma once

#include "Kern/Administratie/Ontvangers.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Tarsendo/Lessen/VerplaatsformulierModel.h"

#include <QDate>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class Administratie;

// The sheet "Lessen verplaatsen": every lesson of a day that still goes ahead, ticked, moves together
// to a new day from a new begin, keeping its order, length and gaps; each gets a make-up lesson, and
// the families can get one mail. A pupil moved on their own or reported ill keeps that, so an hour's
// row names only who moves along and only their families get the mail. A failed final check keeps the
// sheet open.
class DagverplaatsbladModel : public VerplaatsformulierModel {
    Q_OBJECT

public:
    static const QString titel;
    static const QString inleiding;
    static const QString uitleg;
    // The mail as the text names it where it only goes to the outbox.
    static const QString postvakmail;
    static const QString leegtekst;

    struct Rij {
        Lesmoment moment;
        QString tijd;   // "14:00–14:30"; empty when the hour is gone
        QString mensen; // the group's name, or the pupils' names
        bool gekozen = false;
    };

    DagverplaatsbladModel(Administratie& administratie, const QDateTime& dag, Kalender kalender,
                          std::function<void()> sluit, QObject* ouder = nullptr);

    const QDate& van() const { return m_van; }
    // Another day ticks all its lessons again and starts the begin anew.
    void zetVan(const QDate& dag);
    const QSet<QString>& gekozen() const { return m_gekozen; }
    void zetGekozen(const Lesmoment& moment, bool gekozen);
    const std::optional<QDate>& naar() const { return m_naar; }
    void zetNaar(std::optional<QDate> dag);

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
    std::optional<Ontvangers> bereik() const;
    QString verwittigtekst() const;
    // `inleiding`, without the portal where none is online.
    QString inleidingtekst() const;

    void verplaats();

private:
    // A new begin recomputes the end; a new end changes nothing else.
    void eindeVolgt(std::optional<qint64> oudBegin) override;
    void zetTerug();
    void herberekenEinde();
    QList<Lesmoment> aangevinkt() const;

    QDate m_van;
    QSet<QString> m_gekozen;
    std::optional<QDate> m_naar;
};
